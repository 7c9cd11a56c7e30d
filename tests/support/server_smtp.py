"""An SMTP server for the mail tests, on aiosmtpd (Debian's python3-aiosmtpd).

It listens on 127.0.0.1 on the port given (0: a free one), prints
"PORTA <n>" once it listens, requires TLS (STARTTLS, or implicit TLS from the
first byte) and AUTH with the user and password given, and writes each message
it accepts as <n>.eml (the DATA bytes, dots unstuffed) with <n>.json beside it:
the envelope, TLS, login and mechanism, and the message as Python's own MIME
parser reads it (decoded headers, the text part, the attachments, the defects
it found), a reader independent of ours. The .json comes last, by a rename, so
a reader that sees it finds the message whole. It ends on SIGTERM or when its
standard input closes, so it never outlives the test that started it.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import signal
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


def Lettura(dati):
    m = email.message_from_bytes(dati, policy=email.policy.default)
    difetti = [repr(d) for d in m.defects]
    testo = None
    allegati = []
    for parte in m.walk():
        difetti += [repr(d) for d in parte.defects]
        if parte.is_multipart():
            continue
        contenuto = base64.b64encode(parte.get_payload(decode=True)).decode("ascii")
        if parte.get_content_disposition() == "attachment":
            allegati.append({"nome": parte.get_filename(), "dati": contenuto})
        elif parte.get_content_type() == "text/plain" and testo is None:
            testo = {"charset": parte.get_content_charset(), "dati": contenuto}
    return {
        "intestazioni": {k: str(m[k]) for k in ("From", "To", "Subject", "Date") if k in m},
        "numero_intestazioni": {k: len(m.get_all(k, [])) for k in ("From", "To", "Subject", "Bcc", "Cc")},
        "testo": testo,
        "allegati": allegati,
        "difetti": difetti,
        # Every line ends with CR LF, no bare CR or LF anywhere.
        "crlf": dati.endswith(b"\r\n") and b"\r" not in dati.replace(b"\r\n", b"")
        and b"\n" not in dati.replace(b"\r\n", b""),
    }


class Cartella:
    def __init__(self, percorso):
        self.percorso = percorso
        self.numero = 0

    async def handle_DATA(self, server, session, envelope):
        self.numero += 1
        base = os.path.join(self.percorso, "%04d" % self.numero)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        sommario = {
            "mittente": envelope.mail_from,
            "destinatari": envelope.rcpt_tos,
            "cifrato": server.transport.get_extra_info("ssl_object") is not None,
            "utente": getattr(session.auth_data, "login", b"").decode("utf-8", "replace"),
            "meccanismo": getattr(session, "meccanismo", ""),
            "lettura": Lettura(envelope.original_content),
        }
        with open(base + ".tmp", "w", encoding="utf-8") as f:
            json.dump(sommario, f)
        os.rename(base + ".tmp", base + ".json")
        return "250 OK"


def Autenticatore(utente, password):
    def controlla(server, session, envelope, mechanism, auth_data):
        buono = auth_data.login == utente and auth_data.password == password
        if buono:
            session.meccanismo = mechanism
        return AuthResult(success=buono, handled=False, auth_data=auth_data if buono else None)

    return controlla


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--porta", type=int, default=0)
    p.add_argument("--cartella", required=True)
    p.add_argument("--utente", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--certificato", required=True)
    p.add_argument("--chiave", required=True)
    p.add_argument("--tls", choices=["starttls", "implicito"], default="starttls")
    a = p.parse_args()

    contesto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contesto.load_cert_chain(a.certificato, a.chiave)
    implicito = a.tls == "implicito"
    autentica = Autenticatore(a.utente.encode("utf-8"), a.password.encode("utf-8"))
    gestore = Cartella(a.cartella)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    # With implicit TLS the whole connection is encrypted, which aiosmtpd's
    # own TLS check does not see: its warning about AUTH without TLS is moot.
    warnings.filterwarnings("ignore", message="Requiring AUTH while not requiring TLS")
    # aiosmtpd logs its own deprecations at every AUTH; the test reads errors only.
    logging.getLogger("mail.log").setLevel(logging.ERROR)

    def sessione():
        return SMTP(
            gestore,
            hostname="zub-prova",
            tls_context=None if implicito else contesto,
            require_starttls=not implicito,
            auth_required=True,
            auth_require_tls=not implicito,
            authenticator=autentica,
            loop=loop,
        )

    server = loop.run_until_complete(
        loop.create_server(sessione, host="127.0.0.1", port=a.porta, ssl=contesto if implicito else None)
    )
    porta = server.sockets[0].getsockname()[1]

    loop.add_signal_handler(signal.SIGTERM, loop.stop)

    def ingresso():
        if not os.read(sys.stdin.fileno(), 4096):
            loop.stop()

    loop.add_reader(sys.stdin.fileno(), ingresso)
    print("PORTA %d" % porta, flush=True)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
