// The editor on a screen: the whole window fits, captions fit their
// controls and no two controls overlap, in both languages. And a customer
// file that no editor would write.
#include "form2_fixture.h"

namespace {

class Form2Aspetto : public Form2Fixture {
protected:
    Form2* ApriIn(const char* lingua) {
        if (!QFile::exists(FileCliente(QString::fromLatin1(kCliente)))) ScriviCliente(SitoPunti());
        EXPECT_EQ(Avvia(Riga(kCodiceInstallatore, QStringLiteral("-l%1").arg(QLatin1String(lingua)))),
                  EsitoAvvio::Avviato);
        SSCommand(1)->click();
        SSCmdConfig(2)->click();
        QApplication::processEvents();
        return Editore();
    }
};

TEST_F(Form2Aspetto, TheWindowFitsTheScreenAndItsControlsFitTheirCaptionsWithoutOverlapping) {
    for (const char* lingua : {"it", "en"}) {
        SCOPED_TRACE(lingua);
        Form2* f = ApriIn(lingua);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(Msg(52).isEmpty());
        const QRect schermo(0, 0, 1024, 768);
        EXPECT_LE(f->frameGeometry().width(), schermo.width());
        EXPECT_LE(f->frameGeometry().height(), schermo.height());
        ControllaPagine();
        ChiudiCon(QMessageBox::No);
        form.reset();
        TestiZub().Svuota();
    }
}

// Counts beyond their tables, maps beyond 64, flags and options no control
// stands for, long texts: opening, browsing to the last element of each
// page and a close with Yes stay within the tables.
TEST_F(Form2Aspetto, ACustomerFileNoEditorWouldWrite) {
    SitoCliente s = SitoPunti();
    s.MappaCliente.NumZone = 900;
    s.MappaCliente.NumUscite = -3;
    s.MappaCliente.NumTelecamere = 250;
    s.MappaCliente.NumPuntiAccesso = 251;
    const QString lungo(5000, QLatin1Char('x'));
    for (auto& z : s.ElencoZone) {
        z.NumMappa = 200, z.Rotazione = 30, z.Zoom = 7, z.VisualizzaNumero = 2, z.BypassBloccoTastiera = 2;
        z.NumeroAssociato = -5, z.AzioniTelecamera.TempoRegistrazione = 32767, z.AzioniLog.IncludiInEmail = 2;
        z.Attivo = true, z.IconaDoppia = true;
    }
    for (auto& u : s.ElencoUscite) u.NumMappa = 200, u.Descrizione = lungo;
    for (auto& t : s.ElencoTelecamere) t.NumMappa = 200, t.Zoom = 7, t.Rotazione = 30, t.VisualizzaNumero = 2;
    for (auto& x : s.ElencoTelecamereExtra) x.InviaClipEmail = 2;
    for (auto& p : s.ElencoPuntiAccesso) p.NumMappa = 200, p.Zoom = 7, p.Rotazione = 30, p.Settore = 200;
    for (auto& m : s.MessaggiZone) m.Byte.fill(2);
    s.ElencoZone[700].Descrizione = lungo;
    Form2* f = Apri(s);
    ASSERT_NE(f, nullptr);
    for (const char* precedente : {"cmdLinePrev", "cmdOCPrev", "cmdCAMPrev", "cmdPAPrev"})
        Pulsante(precedente)->click();
    EXPECT_EQ(f->Navigazione().Corrente(PaginaPunti::Zone), 700);
    EXPECT_EQ(Box("txtStringaZona")->text(), lungo);
    EXPECT_EQ(f->Navigazione().Corrente(PaginaPunti::Uscite), 1) << "no outputs";
    EXPECT_EQ(f->Navigazione().Corrente(PaginaPunti::Telecamere), 250);
    EXPECT_EQ(f->Navigazione().Corrente(PaginaPunti::PuntiAccesso), 250);
    EXPECT_EQ(Box("txtNumMappa")->text(), QStringLiteral("64"));
    for (int i = 0; i < 5; ++i) ClicScheda(i);
    ChiudiCon(QMessageBox::Yes);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Cliente().ElencoZone[700].NumMappa, 64);
    EXPECT_EQ(Cliente().ElencoZone[700].AzioniTelecamera.TempoRegistrazione, 180);
    EXPECT_EQ(Cliente().ElencoZone[700].NumeroAssociato, 0);
    EXPECT_EQ(Cliente().ElencoPuntiAccesso[250].Settore, 64);
    EXPECT_EQ(Cliente().MessaggiZone[700].Byte[0], 1);
}

}  // namespace
