// The main window as the map manager sees it.
#include <memory>

#include "zub/editors/ui/contesto_form2a.h"
#include "zub/editors/ui/form2a.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form_helpers.h"

namespace {

class ContestoForm2aFinestra : public ContestoForm2a {
public:
    ContestoForm2aFinestra(Form1& finestra, AreaMappe& mappe) : finestra_(finestra), mappe_(mappe) {}

    void VisibileMappa(int n, bool visibile) override { mappe_.VisibileMappa(n, visibile); }
    void PosizionaMappa(int n, double left, double top, int larghezza, int altezza) override {
        mappe_.PosizionaMappa(n, left, top, larghezza, altezza);
    }
    void ImmagineMappa(int n, const QImage& immagine) override { mappe_.ImpostaImmagineMappa(n, immagine); }
    void DescrizioneMappa(int k, const QString& testo) override {
        mappe_.TestoLblDescMappa(k, testo);
        mappe_.VisibileLblDescMappa(k, true);
    }
    void RidisegnoPanelloMappe(std::uint8_t NumMappeUtilizzate, bool LeggiDaForm) override {
        finestra_.RidisegnoPanelloMappe(NumMappeUtilizzate, LeggiDaForm);
    }
    QString DimensioneMappaMax() const override { return finestra_.DimensioneMappaMax; }
    void Centra_Form(QWidget* finestra) override { ::Centra_Form(finestra); }
    void Form2aChiusa(bool memorizzato) override { finestra_.EditoreChiuso(0, memorizzato); }

private:
    Form1& finestra_;
    AreaMappe& mappe_;
};

}  // namespace

QWidget* Form1::CreaForm2a() {
    auto* form2a = new Form2a(std::make_unique<ContestoForm2aFinestra>(*this, *mappe_), this);
    form2a->Load();
    return form2a;
}
