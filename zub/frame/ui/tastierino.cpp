#include "tastierino.h"

#include <QPushButton>

#include "zub/frame/ui/controlli.h"

namespace {
struct PostoTasto {
    int left, top;
};
// Keys 0..9 in twips inside the keypad, as a telephone keypad upside down.
constexpr std::array<PostoTasto, 10> kPostiCifre{{
    {180, 2340},
    {180, 1620},
    {900, 1620},
    {1620, 1620},
    {180, 900},
    {900, 900},
    {1620, 900},
    {180, 180},
    {900, 180},
    {1620, 180},
}};
constexpr int kLatoTasto = 555;
}  // namespace

Tastierino::Tastierino(QWidget* finestra) : QFrame(finestra) {
    setObjectName(QStringLiteral("ssTastierino"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    Posiziona(this, QRect(0, 0, 2355, 3075));
    for (int i = 0; i < int(Tasti.size()); ++i) {
        auto* tasto = Crea<QPushButton>(this, Nome("Tasti", i));
        tasto->setFocusPolicy(Qt::NoFocus);
        if (i < 10) {
            tasto->setText(QString::number(i));
            const PostoTasto& p = kPostiCifre[std::size_t(i)];
            Posiziona(tasto, QRect(p.left, p.top, kLatoTasto, kLatoTasto));
        } else {
            tasto->setText(QStringLiteral("ENTER"));
            Posiziona(tasto, QRect(900, 2340, 1275, kLatoTasto));
        }
        connect(tasto, &QPushButton::clicked, this, [this, i] { emit Tasti_Click(i); });
        Tasti[std::size_t(i)] = tasto;
    }
    hide();
}
