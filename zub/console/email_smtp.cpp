#include <curl/curl.h>

#include <cstring>
#include <memory>

#include "zub/console/email_invio.h"
#include "zub/console/email_regole.h"

namespace {

struct Lettura {
    const QByteArray* dati;
    qsizetype pos = 0;
};

size_t Leggi(char* buffer, size_t size, size_t nitems, void* utente) {
    auto* l = static_cast<Lettura*>(utente);
    const size_t n = std::min(size * nitems, static_cast<size_t>(l->dati->size() - l->pos));
    std::memcpy(buffer, l->dati->constData() + l->pos, n);
    l->pos += static_cast<qsizetype>(n);
    return n;
}

int Avanzamento(void* utente, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(utente)->load() ? 1 : 0;
}

struct Libera {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

EsitoEmail InvioSmtp(const LavoroEmail& lavoro, const QStringList& destinatari, const QByteArray& messaggio,
                     const std::atomic<bool>& basta) {
    EsitoEmail esito;
    const Dati_Email& imp = lavoro.impostazioni;
    const QString server = imp.Server.trimmed();
    if (!ServerValido(server)) {
        esito.codice = EsitoEmail::ServerNonValido;
        esito.testo = QStringLiteral("SMTP server name not valid");
        return esito;
    }
    const int porta = PortaSmtp(imp.Porta);
    const bool tls = imp.SSLNonRichiesto == 0;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(tls && porta == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp"))
                               .arg(server)
                               .arg(porta)
                               .toUtf8();
    std::unique_ptr<CURL, Libera> curl(curl_easy_init());
    if (!curl) {
        esito.codice = CURLE_FAILED_INIT;
        esito.testo = QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT));
        return esito;
    }
    CURL* c = curl.get();
    std::unique_ptr<curl_slist, Libera> rcpt;
    for (const QString& a : destinatari) {
        curl_slist* l = curl_slist_append(rcpt.get(), ("<" + a.toUtf8() + ">").constData());
        if (l) {
            rcpt.release();
            rcpt.reset(l);
        }
    }
    const QByteArray da = "<" + SenzaACapo(imp.Mittente).toUtf8() + ">";
    const QByteArray utente = SenzaACapo(imp.Utente).toUtf8();
    const QByteArray password = imp.Password.toUtf8();
    const QByteArray fileCA = lavoro.fileCA.toUtf8();
    Lettura lettura{&messaggio};
    char errore[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(lavoro.connessioneMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(lavoro.totaleMs));
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!fileCA.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, fileCA.constData());
    if (!utente.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, utente.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, da.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, Leggi);
    curl_easy_setopt(c, CURLOPT_READDATA, &lettura);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(messaggio.size()));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Avanzamento);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&basta));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errore);
    // No CURLOPT_VERBOSE: its AUTH lines carry the credentials.

    const CURLcode r = curl_easy_perform(c);
    esito.codice = r == CURLE_ABORTED_BY_CALLBACK ? EsitoEmail::Interrotta : static_cast<int>(r);
    if (r == CURLE_OK) {
        esito.testo = QStringLiteral("sent");
        return esito;
    }
    long risposta = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &risposta);
    esito.testo = QString::fromUtf8(curl_easy_strerror(r));
    if (errore[0]) esito.testo += QStringLiteral(": ") + QString::fromUtf8(errore);
    if (risposta) esito.testo += QStringLiteral(" (server %1)").arg(risposta);
    return esito;
}
