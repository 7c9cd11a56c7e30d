#include "accesso_cliente.h"

#include "common/prompt.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/vista_cliente.h"

EsitoAccesso VerificaAccesso(const QString& codiceAccesso, const Dati_Cliente& cliente) {
    if (codiceAccesso.isEmpty()) return EsitoAccesso::CodiceErrato;
    if (codiceAccesso == cliente.CodiciAccount[1]) return EsitoAccesso::Utente;
    if (codiceAccesso == cliente.CodiceInstallatore) return EsitoAccesso::Installatore;
    return EsitoAccesso::CodiceErrato;
}

EsitoAccesso Controllo_Accesso(const VistaCliente& vista, const Dati_Cliente& cliente) {
    const EsitoAccesso esito = VerificaAccesso(Zub().CodiceAccesso, cliente);
    switch (esito) {
        case EsitoAccesso::Utente:
            ClienteStato().AccessoInstallatore = false;
            vista.barra.VisibileSSCommand(1, false);
            vista.barra.VisibileSSCommand(2, false);
            ZUB_TRACE(QStringLiteral(" >> Controllo_Accesso : accesso utente"));
            break;
        case EsitoAccesso::Installatore:
            ClienteStato().AccessoInstallatore = true;
            vista.barra.VisibileSSCommand(1, true);
            vista.finestra.BordoRidimensionabile();
            ZUB_TRACE(QStringLiteral(" >> Controllo_Accesso : accesso installatore"));
            break;
        case EsitoAccesso::CodiceErrato:
            ZUB_TRACE(QStringLiteral(" >> Controllo_Accesso : codice errato"));
            MostraAvviso(IconaMessaggio::Critica, QStringLiteral("Zub"),
                         QString::fromLatin1(kTestoCodiceNonValido));
            Zub().NumCliente.clear();
            Zub().CodiceAccesso.clear();
            if (Zub().ModoManager) vista.finestra.TerminaProgramma();
            break;
    }
    return esito;
}
