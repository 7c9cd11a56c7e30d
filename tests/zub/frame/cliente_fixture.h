#pragma once
// Customer files built byte by byte from the record layouts, independently of
// the codec: each record is a list of field kinds in file order.
//   B byte, I 16-bit, L 32-bit, S single, O Boolean (-1/0), T text with length,
//   F30 fixed 30-byte text, R<n> n raw bytes.
// A field that has a name carries it after a colon ("S:PosY"); reserved ones have none.
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

inline std::string Ripeti(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// "K:Name[first] K:Name[first+1] ... K:Name[last]"
inline std::string Elenco(const std::string& tipo, const std::string& nome, int primo, int ultimo) {
    std::string r;
    for (int i = primo; i <= ultimo; ++i) r += tipo + ":" + nome + "[" + std::to_string(i) + "] ";
    return r;
}

inline std::string Mappa(int i = 1) {
    const std::string m = "Mappe[" + std::to_string(i) + "].";
    return "T:" + m + "NomeFile T:" + m + "Descrizione S:" + m + "Left S:" + m + "Top I:" + m +
           "Height I:" + m + "Width R20 ";
}
inline std::string Collegamento() {
    return "T:Collegamento.Indirizzo T T T R10 T:Collegamento.Password T:Collegamento.Utente T T T ";
}
inline std::string Zona() {
    return "O:Attivo T:Descrizione T:TestoCentrale T B:NumMappa S:PosY S:PosX I:Rotazione I:Zoom S:PosY2 "
           "S:PosX2 "
           "I:Rotazione2 I:Zoom2 I:TipoIcona B:Settore I:NumeroAssociato " +
           Collegamento() +
           "B:BypassBloccoTastiera B:VisualizzaNumero O:IconaDoppia O:BoxMessaggi R4 T:Note T " +
           "R12 O:AzioniAudio.SuAllarme R2 O:AzioniAudio.SuStato O:AzioniAudio.SuEsclusione R10 " +
           "R12 O:AzioniLog.SuAllarme R2 O:AzioniLog.SuStato O:AzioniLog.SuEsclusione "
           "B:AzioniLog.IncludiInEmail R9 " +
           "R10 I:AzioniTelecamera.TempoRegistrazione I:AzioniTelecamera.TelecameraAssociata "
           "O:AzioniTelecamera.RegistraSuAllarme O:AzioniTelecamera.RegistraSuStato R2 "
           "O:AzioniTelecamera.RegistraSuAttivazione O:AzioniTelecamera.RegistraSuDisattivazione R6 ";
}
inline std::string Telecamera() {
    return "O:Attivo B:NumMappa S:PosY S:PosX I:Rotazione I:Zoom I:TipoIcona R1 " + Collegamento() +
           "R1 B:VisualizzaNumero R640 T:Note T ";
}
inline std::string PuntoAccesso() {
    return "O:Attivo T T T B:NumMappa S:PosY S:PosX I:Rotazione I:Zoom I:TipoIcona B:Settore R2 "
           "B:BypassBloccoTastiera B:VisualizzaNome R2 T T T:Nome R116 "
           "O:AbilitaON O:AbilitaHO O:AbilitaAR O:AbilitaPE O:AbilitaOFF ";
}
inline std::string Codici() {
    return "I:NumCodici " + Elenco("T", "Codici", 1, 20) + Elenco("T", "Nomi", 1, 20);
}
inline std::string MessaggiZona() { return Elenco("B", "Byte", 0, 15); }
inline std::string Email() { return "T:Server T:Porta T:Utente T:Password T:Mittente B:SSLNonRichiesto "; }
inline std::string TelecameraExtra() { return "B:InviaClipEmail R19 " + Ripeti("F30 ", 10); }
inline std::string Cliente() {
    std::string mappe;
    for (int i = 1; i <= 64; ++i) mappe += Mappa(i);
    return "T:Risoluzione I:PortaCOM R4 B:NumMappe T:CodiceConnessione " +
           Elenco("B", "SettoriAbilitati", 0, 7) + Elenco("T", "CodiciAccount", 1, 2) +
           Elenco("T", "IndirizziEmail", 1, 2) + "T:ServerEmailPrecedente " +
           Elenco("T", "NomiSettori", 0, 64) +
           "T:CodiceInstallatore T B:TempoSeqAuto I:AudioAttivo I:VisualizzaIcone I:VisualizzaLog "
           "I:SalvaLogEventi I B:BloccoTastiera B:IndiceVoce " +
           Elenco("B", "AudioSettori", 0, 64) + "B:Touchscreen R2 " + mappe +
           "T B:TipoLink B:SettoriAssociati B:RST_STOP_ALLARMI B:VistaNuovoAllarme "
           "B:EmailSegnalazioneTecnica "
           "B:RiconnessioneAutomatica B:LogonAutomatico B:ComandiPannelloSettori B "
           "B:AllarmeAudioDisconnessione B:EmailSistemaDisconnesso I:NumZone I:NumUscite B " +
           Ripeti("T ", 10) +
           "T:NomeDNS I I:NumTelecamere B:EmailStatoSettore B:EmailEventiTecnici B:EmailFileReport "
           "B:EmailFileAvi "
           "R2 B:RotazioneMappeDopoAllarme I:NumPuntiAccesso B:UsoSocket " +
           Elenco("B", "IndirizzoIP", 1, 4) + "L:Port_IP_KOVRA B:NumRele ";
}

// The nine blocks, in file order.
inline std::vector<std::string> Blocchi() {
    return {Cliente(),
            Ripeti(Zona(), 700),
            Ripeti(Zona(), 250),
            Ripeti(Telecamera(), 250),
            Ripeti(PuntoAccesso(), 250),
            Codici(),
            Ripeti(MessaggiZona(), 700),
            Email(),
            Ripeti(TelecameraExtra(), 250)};
}

// Fills a layout: with gen null every value is zero and every text empty,
// else random values (Booleans -1 or 0, finite singles, texts of 0..20 bytes).
inline QByteArray Costruisci(const std::string& layout, std::mt19937* gen) {
    QByteArray out;
    auto byte = [&]() -> char { return gen ? static_cast<char>((*gen)() & 0xFF) : 0; };
    std::size_t i = 0;
    while (i < layout.size()) {
        if (layout[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = layout.find(' ', i);
        if (j == std::string::npos) j = layout.size();
        const std::string t = layout.substr(i, j - i);
        i = j;
        switch (t[0]) {
            case 'B':
                out.append(byte());
                break;
            case 'I':
                out.append(byte());
                out.append(byte());
                break;
            case 'L':
                for (int k = 0; k < 4; ++k) out.append(byte());
                break;
            case 'S': {
                const float v =
                    gen ? static_cast<float>(static_cast<int>((*gen)() % 200000) - 100000) / 7.0f : 0.0f;
                std::uint32_t u;
                std::memcpy(&u, &v, 4);
                for (int k = 0; k < 4; ++k) out.append(static_cast<char>((u >> (8 * k)) & 0xFF));
                break;
            }
            case 'O': {
                const char v = (gen && ((*gen)() & 1)) ? char(0xFF) : char(0);
                out.append(v);
                out.append(v);
                break;
            }
            case 'T': {
                const int n = gen ? static_cast<int>((*gen)() % 21) : 0;
                out.append(static_cast<char>(n));
                out.append(char(0));
                for (int k = 0; k < n; ++k) out.append(byte());
                break;
            }
            case 'F':
                for (int k = 0; k < 30; ++k) out.append(byte());
                break;
            case 'R': {
                const int n = std::stoi(t.substr(1));
                for (int k = 0; k < n; ++k) out.append(byte());
                break;
            }
        }
    }
    return out;
}

inline QByteArray FileVuoto() {
    QByteArray out;
    for (const auto& b : Blocchi()) out += Costruisci(b, nullptr);
    return out;
}

inline QByteArray FileCasuale(unsigned seme) {
    std::mt19937 gen(seme);
    QByteArray out;
    for (const auto& b : Blocchi()) out += Costruisci(b, &gen);
    return out;
}

// The named fields of a layout, in file order: kind letter and name.
inline std::vector<std::pair<char, std::string>> CampiConNome(const std::string& layout) {
    std::vector<std::pair<char, std::string>> campi;
    std::size_t i = 0;
    while (i < layout.size()) {
        std::size_t j = layout.find(' ', i);
        if (j == std::string::npos) j = layout.size();
        const std::string t = layout.substr(i, j - i);
        i = j + 1;
        const std::size_t due = t.find(':');
        if (!t.empty() && due != std::string::npos) campi.emplace_back(t[0], t.substr(due + 1));
    }
    return campi;
}

// A record whose named fields hold a marker where segnato(name) says so and zero
// elsewhere: byte A5, 16-bit 5AA5, 32-bit 12345678, single 1234.5, Boolean -1,
// text E0 62 (code page 1252 for "àb"). Reserved fields are zero.
inline QByteArray CostruisciSegnato(const std::string& layout,
                                    const std::function<bool(const std::string&)>& segnato) {
    QByteArray out;
    std::size_t i = 0;
    while (i < layout.size()) {
        std::size_t j = layout.find(' ', i);
        if (j == std::string::npos) j = layout.size();
        const std::string t = layout.substr(i, j - i);
        i = j + 1;
        if (t.empty()) continue;
        const std::size_t due = t.find(':');
        const bool s = due != std::string::npos && segnato(t.substr(due + 1));
        switch (t[0]) {
            case 'B':
                out.append(s ? char(0xA5) : char(0));
                break;
            case 'I':
                out.append(s ? QByteArray("\xA5\x5A", 2) : QByteArray(2, '\0'));
                break;
            case 'L':
                out.append(s ? QByteArray("\x78\x56\x34\x12", 4) : QByteArray(4, '\0'));
                break;
            case 'S':
                out.append(s ? QByteArray("\x00\x50\x9A\x44", 4) : QByteArray(4, '\0'));
                break;
            case 'O':
                out.append(s ? QByteArray("\xFF\xFF", 2) : QByteArray(2, '\0'));
                break;
            case 'T':
                out.append(s ? QByteArray("\x02\x00\xE0\x62", 4) : QByteArray(2, '\0'));
                break;
            case 'F':
                out.append(QByteArray(30, '\0'));
                break;
            case 'R':
                out.append(QByteArray(std::stoi(t.substr(1)), '\0'));
                break;
        }
    }
    return out;
}

// Offsets of an empty file, from the record sizes.
constexpr int kCliente = 2611;
constexpr int kZona = 170;
constexpr int kTelecamera = 692;
constexpr int kPunto = 162;
constexpr int kInizioZone = 0 + kCliente;
constexpr int kInizioUscite = kInizioZone + 700 * kZona;
constexpr int kInizioTelecamere = kInizioUscite + 250 * kZona;
constexpr int kInizioPunti = kInizioTelecamere + 250 * kTelecamera;
constexpr int kInizioCodici = kInizioPunti + 250 * kPunto;
constexpr int kInizioMessaggi = kInizioCodici + 82;
constexpr int kInizioEmail = kInizioMessaggi + 700 * 16;
constexpr int kInizioExtra = kInizioEmail + 11;

inline void Scrivi16(QByteArray& f, int pos, int v) {
    f[pos] = static_cast<char>(v & 0xFF);
    f[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Puts a text in place of the empty text whose length sits at pos.
inline void InserisciTesto(QByteArray& f, int pos, const QByteArray& cp1252) {
    Scrivi16(f, pos, static_cast<int>(cp1252.size()));
    f.insert(pos + 2, cp1252);
}

}  // namespace fixture
