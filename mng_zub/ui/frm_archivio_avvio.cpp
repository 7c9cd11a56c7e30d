// Start-up and shut-down of the manager's window.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/debug_trace.h"
#include "common/program_folder.h"
#include "common/ui/message_box.h"
#include "mng_zub/file_manager.h"
#include "mng_zub/istanza_mng_zub.h"
#include "mng_zub/mod_mng_zub.h"
#include "mng_zub/schema_archivio.h"
#include "mng_zub/testi_mng_zub.h"
#include "mng_zub/ui/frm_archivio.h"

bool frmArchivio::Form_Load(const QString& rigaComando, int major, int minor, int revisione,
                            IstanzaMngZub& istanza) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Stato.DebugAttivo = false;
    Scrivi_Debug(QStringLiteral("[frmARCHIVIO_Load] - START"));
    Stato = ParametriRigaComando(rigaComando);
    const QString cartella = CartellaProgramma();
    CaricaTestiMngZub(cartella, Stato.CodiceLingua, Testi);
    Settaggi_Grafici();
    if (!istanza.Acquisisci()) {
        QGuiApplication::restoreOverrideCursor();
        MostraMessaggio(this, QMessageBox::Information, Testi[1], Testi[24]);
        chiuso_ = true;
        return false;
    }
    MSFlexGrid1->hide();
    setFixedWidth(6210 / 15);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(PosizioneCentrata(schermo->geometry(), frameGeometry().size()));
    setWindowTitle(TitoloArchivio(Testi[1], VersioneMngZub(major, minor, revisione), Stato.DebugAttivo));

    const QString file = QString::fromLatin1(kFileArchivio);
    const EsitoArchivio aperto = Archivio.Apri(cartella + u'/' + file);
    ImpostaGriglia();
    if (aperto.ok()) {
        for (const RecordCliente& r : Archivio.Elenco()) {
            if (r.Codice && r.Nome) AggiungiVoce(*r.Codice, *r.Nome);
        }
    }
    if (ListaClienti->count() == 0) {
        Settaggi_Per_Database_Vuoto();
    } else {
        TastieraAbilitata = false;
        SelezionaPrimo();
    }
    if (const auto periodo = LeggiTempoRotazione(cartella)) txtTempoRotazione->setText(*periodo);
    QGuiApplication::restoreOverrideCursor();
    if (!aperto.ok()) {
        // One warning: the installer restores the file; nothing here creates or repairs it.
        MostraMessaggio(this, QMessageBox::Warning, Testi[12],
                        Testi[110] + QStringLiteral("\n") + file + QStringLiteral("\n") + aperto.errore);
    }
    Scrivi_Debug(QStringLiteral("[frmARCHIVIO_Load] - STOP"));
    return true;
}

void frmArchivio::closeEvent(QCloseEvent* evento) {
    if (chiuso_) {
        evento->accept();
        return;
    }
    if (MostraMessaggio(this, QMessageBox::Question, Testi[1], Testi[35],
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        evento->ignore();
        return;
    }
    if (!ClienteSalvato) {
        const auto risposta = MostraMessaggio(this, QMessageBox::Question, Testi[1], Testi[109],
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Cancel, or a save that stopped, keeps the window open with the edit pending.
        if (risposta == QMessageBox::Cancel || (risposta == QMessageBox::Yes && !btnsalva_Click())) {
            evento->ignore();
            return;
        }
    }
    Archivio.Chiudi();
    EliminaFileRotazione(CartellaProgramma());
    chiuso_ = true;
    evento->accept();
}
