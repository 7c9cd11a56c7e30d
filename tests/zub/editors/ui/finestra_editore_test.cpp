#include "zub/editors/ui/finestra_editore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

namespace {

class Editore : public FinestraEditore {
public:
    explicit Editore(QWidget* proprietario) : FinestraEditore(QStringLiteral("FormProva"), proprietario) {}
    int richieste = 0;
    bool consentita = true;
    bool chiudiAllaRichiesta = false;

protected:
    void RichiestaChiusura() override {
        ++richieste;
        if (chiudiAllaRichiesta) Chiudi();
    }
    bool ChiusuraConsentita() const override { return consentita; }
};

TEST(FinestraEditore, AWindowManagerCloseAsksAndOnlyTheAnswerEndsTheWindow) {
    QWidget principale;
    QPointer<Editore> e = new Editore(&principale);
    e->show();
    EXPECT_TRUE(e->isWindow());
    EXPECT_EQ(e->parentWidget(), &principale);

    e->close();  // Cancel: the handler decides nothing
    QApplication::processEvents();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->richieste, 1);
    EXPECT_TRUE(e->isVisible());

    e->consentita = false;  // refused while the close button is disabled
    e->close();
    EXPECT_EQ(e->richieste, 1);
    EXPECT_TRUE(e->isVisible());

    e->consentita = true;
    e->chiudiAllaRichiesta = true;
    e->close();
    EXPECT_EQ(e->richieste, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e) << "unloaded once closed";
}

}  // namespace
