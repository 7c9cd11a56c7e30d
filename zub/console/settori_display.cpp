// The sector step of the display pass, for both families, with the protocol X
// alarm acknowledgement and the classic family's open-zone alarm.
#include <algorithm>

#include "zub/console/passaggio_display.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_display.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/maps/catena_mappe.h"
#include "zub/maps/stato_mappe.h"

namespace {

struct ParoleModo {
    const char* etichetta;  // protocol X label and token word
    const char* riga;       // line and phrase word
};

// Protocol X modes 0 ON .. 3 PE; the classic ones are the same shifted by one.
constexpr ParoleModo kModi[] = {{"ON", " ON"}, {"HO", " HOME"}, {"AR", " AREA"}, {"PE", " PERIMETER"}};

QString Riga(const QString& testo) {
    return QStringLiteral("> ") + TempoZub::Ora().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral(" - ") + testo;
}

int ZoneInUso() { return std::clamp<int>(Cliente().MappaCliente.NumZone, 0, StatoTabelle::kZone); }

bool MappaValida(int n) { return n >= 1 && n <= kMaxMappe; }

// The alarm's map becomes the one to show; a zone with no valid map keeps the shown one.
void SaltaAMappa(StatoMappe& mappe, int mappa) {
    StatoCliente& st = ClienteStato();
    mappe.NumMappaPrecedente = st.NumMappaAttiva;
    if (MappaValida(mappa)) st.NumMappaAttiva = mappa;
}

}  // namespace

void PassaggioDisplay::RigaAiPozzi() {
    if (riga_.isEmpty()) return;
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (m.VisualizzaLog == 1 && mappe_.Report_Aperto) {
        console_.AggiungiList1(riga_);
        console_.Aggiorna_Report();
    }
    if (m.SalvaLogEventi == 1) registro_.ScriviRiga(riga_);
    if (m.EmailStatoSettore == 1) {
        mappe_.TmpStringaSegnalazioni = riga_;
        mappe_.TestoEmail += u'\n' + mappe_.TmpStringaSegnalazioni;
    }
    riga_.clear();
}

// Starting from 0, the seventh pass that finds the poll stopped restarts its cycle.
void PassaggioDisplay::ControlloPollX() {
    ZubTimer* schedule = link_.Timer().TmrScheduleX;
    if (schedule->isEnabled()) return;
    StatoLink& s = link_.Stato();
    if (s.ContatoreAttesaScheduleX <= 5) {
        ++s.ContatoreAttesaScheduleX;
        return;
    }
    s.ContatoreAttesaScheduleX = 0;
    s.InizioSchedulazioneASK = true;
    schedule->setInterval(1);
    schedule->setEnabled(true);
}

// The map's access points show the caption too, so the record keeps it.
void PassaggioDisplay::MostraStatoSettoreX(int s, const QString& parola, bool acceso) {
    mappe_.DidascaliaStatoSettore[static_cast<std::size_t>(s - 1)] = parola;
    if (vista_) vista_->StatoSettoreX(s - 1, parola, acceso);
}

void PassaggioDisplay::PassoSettoriX() {
    ControlloPollX();
    const Dati_Cliente& m = Cliente().MappaCliente;
    const StatoCliente& st = ClienteStato();
    StatoTabelle& t = link_.Tabelle();
    if (vista_) vista_->SfondoRossoSSCommand0();
    mappe_.SettoreAcceso = false;
    mappe_.StatoSettoriManager = QStringLiteral("-S");
    const int num = std::min<int>(st.NumSettoriAbilitati, kMaxSettori);
    for (int j = 1; j <= num; ++j) {
        const int s = st.ElencoSettoriAbilitati[j];
        if (s < 1 || s > kMaxSettori) continue;
        mappe_.TmpStringaSegnalazioni.clear();
        const QString n = QString::number(s);
        const QString& nome = m.NomiSettori[s];
        const bool parla = m.AudioSettori[s] == 1;
        const int modo = t.stato_settori[s] & 0x0F;
        const bool cambiato = t.stato_settori_prec[s] != t.stato_settori[s];
        const QString soggetto = nome.isEmpty() ? Msg(110) + u' ' + n : nome;
        if (modo <= 3) {
            const ParoleModo& p = kModi[modo];
            const QString parola = QString::fromLatin1(p.etichetta);
            mappe_.SettoreAcceso = true;
            mappe_.StatoSettoriManager += parola + n + u';';
            MostraStatoSettoreX(s, parola, true);
            if (cambiato) {
                link_.Stato().AttivaClearScreen = true;
                t.stato_settori_prec[s] = t.stato_settori[s];
                riga_ = Riga(soggetto + u' ' + Msg(111) + QString::fromLatin1(p.riga));
                if (parla) {
                    if (!mappe_.tmpAudioStringa_3.isEmpty())
                        mappe_.tmpAudioStringa_3 += QStringLiteral(" . ");
                    mappe_.tmpAudioStringa_3 += u' ' + soggetto + u' ' + Msg(111) + u' ' +
                                                QString::fromLatin1(p.riga) + QStringLiteral(" . ");
                }
            }
        } else if (modo == MODO_OFF) {
            mappe_.StatoSettoriManager += QStringLiteral("OFF") + n + u';';
            MostraStatoSettoreX(s, QStringLiteral("OFF"), false);
            if (cambiato) {
                t.stato_settori_prec[s] = t.stato_settori[s];
                riga_ = Riga(soggetto + u' ' + Msg(112));
                if (parla) {
                    if (!mappe_.tmpAudioStringa_3.isEmpty())
                        mappe_.tmpAudioStringa_3 += QStringLiteral(" . ");
                    mappe_.tmpAudioStringa_3 += u' ' + soggetto + u' ' + Msg(112) + QStringLiteral(" . ");
                }
            }
        }
        RiconosciAllarmeX();
        RigaAiPozzi();
    }
}

// One new alarm per sector iteration, the first in zone order: it stops
// repeating its line and its map is asked for.
void PassaggioDisplay::RiconosciAllarmeX() {
    StatoTabelle& t = link_.Tabelle();
    const int num = ZoneInUso();
    const auto& zone = Cliente().ElencoZone;
    for (int z = 1; z <= num && z < int(zone.size()); ++z) {
        const Dati_Zona_Oc& zona = zone[z];
        if (!zona.Attivo || t.stato_allarme_zone[z] != 1 || t.stato_allarme_zone_prec[z] != 0) continue;
        t.stato_allarme_zone_prec[z] = 1;
        SaltaAMappa(mappe_, zona.NumMappa);
        salto_ = true;
        if (catena_) catena_->FermaSequenzaPerAllarme();
        return;
    }
}

void PassaggioDisplay::PassoSettoriClassico() {
    const Dati_Cliente& m = Cliente().MappaCliente;
    StatoTabelle& t = link_.Tabelle();
    if (vista_) {
        vista_->ConnessioneOnLine();
        vista_->SfondoRossoSSCommand0();
    }
    constexpr int kSettori = StatoTabelle::kSettoriClassico;
    int i = 1;
    for (; i <= kSettori; ++i) {
        if ((t.stato_settori[i] & 0x07) != 0) break;
        mappe_.SettoreAcceso = false;
    }
    if (i > kSettori) {
        mappe_.SettoreAcceso = false;
        mappe_.SettoriClassiciAZero = true;
    }
    const auto& zone = Cliente().ElencoZone;
    const int numZone = ZoneInUso();
    for (i = 1; i <= kSettori; ++i) {
        mappe_.TmpStringaSegnalazioni.clear();
        const int k = i - 1;
        const QString n = QString::number(k);
        const QString& nome = m.NomiSettori[k];
        const bool parla = m.AudioSettori[k] == 1;
        if (vista_) {
            vista_->ColoreRele(i, t.stato_rele[i] == 1);
            if (i < kSettori) vista_->ColoreSirena(i, t.stato_sirene[i] == 1);
        }
        const int modo = t.stato_settori[i] & 0x07;
        const bool cambiato = t.stato_settori_prec[i] != t.stato_settori[i];
        // As a signed number is written: a leading blank before the digit.
        const QString etichetta = QStringLiteral("SET  ") + n;
        if (modo > 0) {
            if (modo <= 4) {
                const ParoleModo& p = kModi[modo - 1];
                if (vista_)
                    vista_->TestoSettoreClassico(k, etichetta + u' ' + QString::fromLatin1(p.etichetta));
                if (cambiato) {
                    t.stato_settori_prec[i] = t.stato_settori[i];
                    const QString w = QString::fromLatin1(p.riga);
                    riga_ = Riga(nome.isEmpty() ? Msg(110) + u' ' + n + u' ' + Msg(111) + w
                                                : nome + u' ' + Msg(111) + w);
                    if (parla)
                        mappe_.tmpAudioStringa_3 +=
                            QStringLiteral(" .. ") + (nome.isEmpty() ? Msg(110) + u' ' + n + Msg(111) + w
                                                                     : nome + u' ' + Msg(111) + w);
                }
            }
            if (vista_) {
                vista_->ColoreSettoreClassico(k, true);
                if (!nome.isEmpty()) vista_->NomeSettoreClassico(k, nome);
            }
            mappe_.SettoreAcceso = true;
            // The panel gives no alarm bit: an open zone of an armed sector is an alarm.
            for (int z = 1; z <= numZone && z < int(zone.size()); ++z) {
                const Dati_Zona_Oc& zona = zone[z];
                if (zona.Settore != k || !zona.Attivo) continue;
                if (t.stato_zone[z] == 1) {
                    t.stato_allarme_zone[z] = 1;
                    SaltaAMappa(mappe_, zona.NumMappa);
                    salto_ = true;
                    if (m.TempoSeqAuto != 0 && catena_) catena_->SospendiSequenzaPerAllarmeClassico();
                } else if (t.stato_zone[z] == 0 && t.stato_zone_prec[z] == 1) {
                    t.stato_allarme_zone_prec[z] = 1;
                }
            }
        } else {
            if (vista_) {
                vista_->ColoreSettoreClassico(k, false);
                vista_->TestoSettoreClassico(k, etichetta + QStringLiteral(" OFF"));
                if (!nome.isEmpty()) vista_->NomeSettoreClassico(k, nome);
            }
            if (cambiato) {
                t.stato_settori_prec[i] = t.stato_settori[i];
                riga_ = Riga(nome.isEmpty() ? Msg(110) + u' ' + n + Msg(112) : nome + u' ' + Msg(112));
                if (parla)
                    mappe_.tmpAudioStringa_3 +=
                        QStringLiteral(" .. ") +
                        (nome.isEmpty() ? Msg(110) + u' ' + n + u' ' + Msg(112) : nome + u' ' + Msg(112));
            }
        }
        RigaAiPozzi();
    }
}

void PassaggioDisplay::AzzeraAllarmiClassico() {
    if (link_.Impostazioni().TipoLink != Protocollo_Classico) return;
    if (!mappe_.ZonaApertaConSettoreAcceso || !mappe_.SettoriClassiciAZero || !mappe_.SettoreAcceso) return;
    mappe_.ZonaApertaConSettoreAcceso = false;
    StatoTabelle& t = link_.Tabelle();
    const int num = ZoneInUso();
    for (int z = 1; z <= num; ++z) {
        t.stato_allarme_zone[z] = 0;
        t.stato_allarme_zone_prec[z] = 0;
    }
}
