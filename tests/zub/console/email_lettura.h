#pragma once
// Reading back, in the tests, a message the SMTP peer or a stand-in sendmail
// received: its headers, its text and its attachment.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <functional>

struct MessaggioLetto {
    QList<QByteArray> intestazioni;  // each as it came, folded lines joined
    QString testo;                   // the text part, decoded
    QString nomeAllegato;
    QByteArray allegato;
    QByteArray intestazione(const QByteArray& nome) const {
        for (const QByteArray& h : intestazioni)
            if (h.toLower().startsWith(nome.toLower() + ":")) return h.mid(nome.size() + 1).trimmed();
        return {};
    }
};

inline QString DecodificaParole(const QByteArray& valore) {
    static const QRegularExpression parola(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=\\s*"));
    QString v = QString::fromUtf8(valore);
    QString out;
    qsizetype pos = 0;
    QByteArray utf8;
    for (auto it = parola.globalMatch(v); it.hasNext();) {
        const auto m = it.next();
        out += v.mid(pos, m.capturedStart() - pos);
        utf8 += QByteArray::fromBase64(m.captured(1).toLatin1());
        pos = m.capturedEnd();
    }
    return out + QString::fromUtf8(utf8) + v.mid(pos);
}

// Splits at the first empty line; headers unfolded.
inline void Dividi(const QByteArray& dati, QList<QByteArray>& intestazioni, QByteArray& corpo) {
    const qsizetype fine = dati.indexOf("\r\n\r\n");
    const QByteArray testa = dati.left(fine);
    corpo = dati.mid(fine + 4);
    for (const QByteArray& riga : testa.split('\n')) {
        QByteArray r = riga;
        if (r.endsWith('\r')) r.chop(1);
        if ((r.startsWith(' ') || r.startsWith('\t')) && !intestazioni.isEmpty())
            intestazioni.last() += "\r\n" + r;
        else
            intestazioni.append(r);
    }
}

inline QByteArray Valore(const QList<QByteArray>& h, const QByteArray& nome) {
    for (const QByteArray& r : h)
        if (r.toLower().startsWith(nome.toLower() + ":")) return r.mid(nome.size() + 1).trimmed();
    return {};
}

inline QByteArray DecodificaParte(const QList<QByteArray>& h, const QByteArray& corpo) {
    return Valore(h, "Content-Transfer-Encoding").toLower() == "base64" ? QByteArray::fromBase64(corpo)
                                                                        : corpo;
}

inline MessaggioLetto LeggiMessaggio(const QByteArray& dati) {
    MessaggioLetto m;
    QByteArray corpo;
    Dividi(dati, m.intestazioni, corpo);
    const QByteArray tipo = m.intestazione("Content-Type");
    const qsizetype b = tipo.indexOf("boundary=\"");
    if (b < 0) {
        QByteArray t = DecodificaParte(m.intestazioni, corpo);
        if (t.endsWith("\r\n") && Valore(m.intestazioni, "Content-Transfer-Encoding") == "7bit") t.chop(2);
        m.testo = QString::fromUtf8(t);
        return m;
    }
    const QByteArray confine = "--" + tipo.mid(b + 10, tipo.indexOf('"', b + 10) - b - 10);
    const QByteArray& tutto = corpo;
    QList<QByteArray> pezzi;
    for (qsizetype i = tutto.indexOf(confine); i >= 0;) {
        const qsizetype j = tutto.indexOf(confine, i + confine.size());
        if (j < 0) break;
        pezzi.append(tutto.mid(i + confine.size() + 2, j - i - confine.size() - 2));
        i = j;
    }
    for (const QByteArray& p : pezzi) {
        QList<QByteArray> h;
        QByteArray c;
        Dividi(p, h, c);
        const QByteArray ct = Valore(h, "Content-Type");
        if (ct.startsWith("text/plain")) {
            QByteArray t = DecodificaParte(h, c);
            if (t.endsWith("\r\n") && Valore(h, "Content-Transfer-Encoding") == "7bit") t.chop(2);
            m.testo = QString::fromUtf8(t);
        } else {
            m.allegato = DecodificaParte(h, c);
            const QByteArray d = Valore(h, "Content-Disposition");
            const qsizetype f = d.indexOf("filename=\"");
            if (f >= 0) m.nomeAllegato = QString::fromUtf8(d.mid(f + 10, d.indexOf('"', f + 10) - f - 10));
        }
    }
    return m;
}

// Waits for a condition while the calling thread's events run, as a window would.
inline bool Attendi(const std::function<bool()>& fatto, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!fatto()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}
