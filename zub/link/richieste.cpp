#include "zub/link/richieste.h"

#include <initializer_list>

namespace {

constexpr int kZoneTabella = StatoTabelle::kZone;
constexpr int kUsciteTabella = StatoTabelle::kUscite;

void Scrivi(CasellaRichieste& casella, std::initializer_list<int> bytes) {
    int i = 0;
    for (int b : bytes) casella.outmsg[static_cast<std::size_t>(++i)] = static_cast<uint8_t>(b & 0xFF);
    casella.lung_tx = static_cast<uint8_t>(i);
}

// Callers check the numbers against the tables first.
uint8_t Esclusa(const ContestoRichiesta& ctx, int zona) {
    return ctx.tabelle ? ctx.tabelle->stato_esclus_zone[zona] : 0;
}
uint8_t Uscita(const ContestoRichiesta& ctx, int uscita) {
    return ctx.tabelle ? ctx.tabelle->stato_oc[uscita] : 0;
}

// Character i (1..6) of the connection code as its digit value; 0 for anything else.
int Cifra(const QString& codice, int i) {
    if (i > codice.size()) return 0;
    const QChar c = codice.at(i - 1);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

bool Costruisci_X(CasellaRichieste& c, const ContestoRichiesta& ctx, uint8_t& NumeroSessione) {
    const int S = NumeroSessione;
    switch (c.comandoTP) {
        case TP_CMD_LOGIN: {
            const QString& k = ctx.CodiceConnessione;
            Scrivi(c, {0x51, 0, 0, 0, Cifra(k, 1), Cifra(k, 2), Cifra(k, 3), Cifra(k, 4), Cifra(k, 5),
                       Cifra(k, 6), 0});
            return true;
        }
        case TP_CMD_LOGOUT:
            if (NumeroSessione == 0) NumeroSessione = 1;
            Scrivi(c, {0x52, NumeroSessione, 0, 0});
            return true;
        case TP_CMD_ESCLS: {
            const int z = c.ParametroComando + 1;
            if (z < 1 || z > kZoneTabella) return false;
            Scrivi(c, {0x44, S, 0, 0, z >> 8, z, Esclusa(ctx, z) == 1 ? 0 : 1});
            return true;
        }
        case TP_CMD_USCOC: {
            const int o = c.ParametroComando + 1;
            if (o < 1 || o > kUsciteTabella) return false;
            Scrivi(c, {0x46, S, 0, 0, o >> 8, o, Uscita(ctx, o) == 1 ? 0 : 1});
            return true;
        }
        case TP_CMD_ACCEN:
            if (c.ParametroComando < MODO_ON || c.ParametroComando > MODO_OFF) return false;
            Scrivi(c, {0x45, S, 0, 0, 0, c.SettoreComando, c.ParametroComando});
            return true;
        case TP_CMD_MEM: {
            const int n = static_cast<uint16_t>(c.ParametroComando);
            Scrivi(c, {0x89, S, 0, 0, n >> 8, n});
            return true;
        }
        case TP_CMD_INFO:
            Scrivi(c, {0x61, S, 0, 0});
            return true;
        case TP_ASK_STATO_ZONE:
            Scrivi(c, {0x2E, S, 0, 0});
            return true;
        case TP_ASK_STATO_ZONE_ADD:
            Scrivi(c, {0x2F, S, 0, 0});
            return true;
        case TP_ASK_STATO_SETT:
            Scrivi(c, {0x2D, S, 0, 0});
            return true;
        case TP_ASK_USCITA_OC:
            Scrivi(c, {0x29, S, 0, 0});
            return true;
        case TP_ASK_SYSTEM:
            Scrivi(c, {0x80, S, 0, 0});
            return true;
        case TP_ASK_SYSVERSION:
            Scrivi(c, {0x8B, S, 0, 0});
            return true;
        default:
            return false;
    }
}

bool Costruisci_Classico(CasellaRichieste& c, const ContestoRichiesta& ctx) {
    switch (c.comandoTP) {
        case TP_CMD_IDLE:
            Scrivi(c, {GET_INFO, 0, SEL_IDLE, 0});
            return true;
        case TP_CMD_PROT_VERS:
            Scrivi(c, {GET_INFO, 0, SEL_PROT_VERS, 0, 1, 1});
            return true;
        case TP_CMD_LOGIN: {
            const QString& k = ctx.CodiceConnessione;
            Scrivi(c, {SET_COMANDO, 0, SEL_LOGIN, 0, Cifra(k, 1), Cifra(k, 2), Cifra(k, 3), Cifra(k, 4),
                       Cifra(k, 5), Cifra(k, 6), ctx.SettoriAssociati});
            return true;
        }
        case TP_CMD_LOGOUT:
            Scrivi(c, {SET_COMANDO, 0, SEL_LOGIN, 0, 0, 0, 0, 0, 0, 0, 0});
            return true;
        case TP_CMD_ESCLS: {
            const int z0 = c.ParametroComando & 0xFF;
            const int cod = Esclusa(ctx, z0 + 1) == 1 ? COD_LISTA_RESET : COD_LISTA_SET;
            Scrivi(c, {SET_COMANDO, 0, SEL_BYPASS_ZONE, cod, z0});
            return true;
        }
        case TP_CMD_USCOC: {
            const int o0 = c.ParametroComando & 0xFF;
            if (o0 + 1 > kUsciteTabella) return false;
            const int cod = Uscita(ctx, o0 + 1) == 1 ? COD_LISTA_RESET : COD_LISTA_SET;
            Scrivi(c, {SET_COMANDO, 0, SEL_USCITA_OC_DIG, cod, o0});
            return true;
        }
        case TP_CMD_ACCEN: {
            const int gruppo = c.ParametroComando / 10;
            const int unita = c.ParametroComando % 10;
            int modo = -1;
            switch (unita) {
                case 1:
                    modo = 1;
                    break;
                case 2:
                    modo = 2;
                    break;
                case 3:
                    modo = 3;
                    break;
                case 5:
                    modo = 0;
                    break;
                default:
                    break;
            }
            if (gruppo < 1 || gruppo > 4 || modo < 0) {
                c.lung_tx = 0;
                return false;
            }
            Scrivi(c, {SET_COMANDO, 0, SEL_STATO_SETT, 0, gruppo, modo});
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

bool Costruisci_Richiesta(CasellaRichieste& casella, const ContestoRichiesta& contesto,
                          uint8_t& NumeroSessione) {
    if (casella.comandoTP == TP_CMD_NOACTION) return false;
    if (contesto.TipoLink == Protocollo_Classico) return Costruisci_Classico(casella, contesto);
    if (contesto.TipoLink == Protocollo_X) return Costruisci_X(casella, contesto, NumeroSessione);
    return false;
}

QString Nome_comandoTP(uint8_t comandoTP) {
    switch (comandoTP) {
        case TP_CMD_NOACTION:
            return QStringLiteral("TP_CMD_NOACTION");
        case TP_CMD_IDLE:
            return QStringLiteral("TP_CMD_IDLE");
        case TP_CMD_LOGIN:
            return QStringLiteral("TP_CMD_LOGIN");
        case TP_CMD_LOGOUT:
            return QStringLiteral("TP_CMD_LOGOUT");
        case TP_CMD_ESCLS:
            return QStringLiteral("TP_CMD_ESCLS");
        case TP_CMD_USCOC:
            return QStringLiteral("TP_CMD_USCOC");
        case TP_CMD_ACCEN:
            return QStringLiteral("TP_CMD_ACCEN");
        case TP_CMD_PROT_VERS:
            return QStringLiteral("TP_CMD_PROT_VERS");
        case TP_CMD_MEM:
            return QStringLiteral("TP_CMD_MEM");
        case TP_CMD_INFO:
            return QStringLiteral("TP_CMD_INFO");
        case TP_ASK_STATO_ZONE:
            return QStringLiteral("TP_ASK_STATO_ZONE");
        case TP_ASK_STATO_SETT:
            return QStringLiteral("TP_ASK_STATO_SETT");
        case TP_ASK_USCITA_OC:
            return QStringLiteral("TP_ASK_USCITA_OC");
        case TP_ASK_SYSTEM:
            return QStringLiteral("TP_ASK_SYSTEM");
        case TP_ASK_STATO_ZONE_ADD:
            return QStringLiteral("TP_ASK_STATO_ZONE_ADD");
        case TP_ASK_SYSVERSION:
            return QStringLiteral("TP_ASK_SYSVERSION");
        default:
            return QString::number(comandoTP);
    }
}
