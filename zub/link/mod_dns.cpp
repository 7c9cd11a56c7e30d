#include "mod_dns.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "common/testo.h"

namespace {
constexpr int kLunghezzaNome = 256;
}

QString IP_Da_Nome_Host(const QString& NomeHost) {
    // Blanks only count as no name, as the lookup of an empty name always did.
    QByteArray nome = TrimBlanks(NomeHost).left(kLunghezzaNome).toUtf8();
    if (nome.isEmpty()) {
        std::array<char, kLunghezzaNome + 1> proprio{};
        if (gethostname(proprio.data(), kLunghezzaNome) != 0) return {};
        nome = QByteArray(proprio.data());
    }

    addrinfo richiesta{};
    richiesta.ai_family = AF_INET;
    richiesta.ai_socktype = SOCK_STREAM;
    addrinfo* risposta = nullptr;
    if (getaddrinfo(nome.constData(), nullptr, &richiesta, &risposta) != 0 || risposta == nullptr) return {};

    QString indirizzo;
    if (risposta->ai_family == AF_INET && risposta->ai_addr != nullptr) {
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(risposta->ai_addr);
        std::array<char, INET_ADDRSTRLEN> testo{};
        if (inet_ntop(AF_INET, &ipv4->sin_addr, testo.data(), testo.size()) != nullptr)
            indirizzo = QString::fromLatin1(testo.data());
    }
    freeaddrinfo(risposta);
    return indirizzo;
}
