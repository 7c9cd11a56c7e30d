// What an operator sees of the windows' controls: captions that fit, pictures and tooltips.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include "form1_fixture.h"
#include "zub/frame/ui/riga_messaggi.h"

namespace {

class Aspetto_Form1 : public Form1Fixture {
protected:
    void AvviaInLingua(const char* lingua) {
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        form.reset();
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, QStringLiteral("-l") + QLatin1String(lingua))),
                  EsitoAvvio::Avviato);
        form->show();
        QApplication::processEvents();
    }
};

// The picture as the control shows it, drawn at 32 x 32 to compare.
QImage Figura(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->icon().pixmap(QSize(32, 32)).toImage();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->pixmap().toImage().scaled(32, 32);
    return {};
}

int PixelDisegnati(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

TEST_F(Aspetto_Form1, ControlsWithoutCaptionShowDistinctPicturesAndTooltipsInBothLanguages) {
    ScriviCliente(Sito());
    struct Caso {
        const char* nome;
        int messaggio;
    };
    const Caso casi[] = {
        {"CMDMappe", 288},     {"CMDSettori", 289},  {"CMDUscite", 290},   {"Cmdrefresh", 291},
        {"ResetAllarmi", 292}, {"cmdMEM", 293},      {"cmdblocco", 294},   {"cmdSblocco", 295},
        {"SSCommand_1", 296},  {"SSCommand_2", 297}, {"SSCommand_3", 298}, {"SSCommand_5", 299},
        {"SSCommand_6", 300},  {"ImgInfo", 301},     {"ImgAttesa", 302},   {"ImgVisMess", 303},
    };
    for (const char* lingua : {"it", "en"}) {
        SCOPED_TRACE(lingua);
        AvviaInLingua(lingua);
        std::vector<QImage> viste;
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            QWidget* w = W(QString::fromLatin1(c.nome));
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(Msg(c.messaggio).isEmpty());
            EXPECT_EQ(w->toolTip(), Msg(c.messaggio));
            const QImage figura = Figura(w);
            ASSERT_FALSE(figura.isNull());
            EXPECT_GT(PixelDisegnati(figura), 32 * 32 / 8);
            for (const QImage& altra : viste) EXPECT_FALSE(figura == altra);
            viste.push_back(figura);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // the picture fits the face, which it fills
                EXPECT_LE(b->iconSize().height(), b->height() - 8);
                EXPECT_GE(b->iconSize().height(), b->height() / 2);
            }
        }
    }
    // shown as the link shows them, the status pictures are drawn in the status bar
    auto* riga = W<RigaMessaggi>("SSPanel2");
    riga->VisibileImgInfo(true);
    riga->VisibileImgAttesa(true);
    riga->VisibileImgVisMess(true);
    for (const char* nome : {"ImgInfo", "ImgAttesa", "ImgVisMess"}) {
        QWidget* w = W(QString::fromLatin1(nome));
        EXPECT_TRUE(w->isVisible()) << nome;
        const QImage vista = w->grab().toImage();
        QSet<QRgb> colori;
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x) colori.insert(vista.pixel(x, y));
        EXPECT_GT(colori.size(), 3) << nome;
    }
}

// Where a control draws its caption, and the caption; empty when it has none.
struct Didascalia {
    QRect area;
    QString testo;
    bool aCapo = false;
};

Didascalia DidascaliaDi(QWidget* w) {
    constexpr int kAria = 2;  // the text keeps off the control's edge
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.features = b->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        return {r.adjusted(kAria, 0, -kAria, 0), b->text()};
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        const int m = l->margin() + std::max(0, l->indent());
        return {l->contentsRect().adjusted(m, l->margin(), -m, -l->margin()), l->text(), l->wordWrap()};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        QRect etichetta = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        etichetta.setRight(g->width() - 1 - kAria);
        return {etichetta, g->title()};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // the widest it can hold
        const int cifre = std::min(e->maxLength(), 9);
        const QMargins m = e->textMargins();
        return {e->rect().adjusted(4 + m.left(), 3 + m.top(), -4 - m.right(), -3 - m.bottom()),
                QString(cifre, u'8')};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const QRect r =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        QString piuLunga;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).size() > piuLunga.size()) piuLunga = c->itemText(i);
        return {r, piuLunga};
    }
    return {};
}

// Every caption of a window against the place its control draws it in.
void ControllaDidascalie(QWidget& finestra, QStringList& esaminati) {
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        // the speech set-up's lists are the window's hidden helpers, never shown
        if (w->objectName().endsWith(u"CB")) continue;
        const Didascalia d = DidascaliaDi(w);
        if (d.testo.isEmpty()) continue;
        esaminati.append(w->objectName());
        const QFontMetrics fm(w->font());
        SCOPED_TRACE(::testing::Message() << w->objectName().toStdString() << " \"" << d.testo.toStdString()
                                          << "\" in " << d.area.width() << "x" << d.area.height());
        if (d.aCapo) {
            const QRect serve =
                fm.boundingRect(QRect(0, 0, d.area.width(), 10000), Qt::TextWordWrap, d.testo);
            EXPECT_LE(serve.height(), d.area.height());
            EXPECT_LE(serve.width(), d.area.width());
        } else {
            const QStringList righe = d.testo.split(u'\n');
            for (const QString& riga : righe) EXPECT_LE(fm.horizontalAdvance(riga), d.area.width());
            EXPECT_LE(fm.height() * int(righe.size()), d.area.height());
        }
    }
}

TEST_F(Aspetto_Form1, EveryCaptionFitsItsControlInBothLanguages) {
    SitoCliente s = Sito("1024x768", 1, 16);
    for (int i = 1; i <= 16; ++i) s.MappaCliente.Mappe[i].Descrizione = QStringLiteral("Piano %1").arg(i);
    // the operator's own text, too long for its label
    const QString lunga = QStringLiteral("Magazzino ricambi, piano terra est");
    ASSERT_EQ(lunga.size(), 34);
    s.MappaCliente.Mappe[16].Descrizione = lunga + u'!';
    ScriviCliente(s);
    for (const char* lingua : {"it", "en"}) {
        SCOPED_TRACE(lingua);
        AvviaInLingua(lingua);
        QStringList esaminati;
        ControllaDidascalie(*form, esaminati);
        // the captions the start-up gives, the configuration panel's and the console's among them
        for (const char* nome : {"SSCommand_0", "SSCmdConfig_3", "SSCmdConfig_13", "EscRecZona", "AccOFF",
                                 "lblrele_0", "LblDesc_Mappa_15", "cmdMappa_63", "SSPnGSM", "txtAccount"})
            EXPECT_TRUE(esaminati.contains(QLatin1String(nome))) << nome;
        // shortened where it does not fit, whole in its tooltip; a short one as it is
        EXPECT_EQ(LblDesc_Mappa(15)->toolTip(), lunga + u'!');
        EXPECT_TRUE(LblDesc_Mappa(15)->text().endsWith(QChar(0x2026)))
            << LblDesc_Mappa(15)->text().toStdString();
        EXPECT_TRUE(LblDesc_Mappa(15)->text().startsWith("Magazzino"));
        EXPECT_EQ(LblDesc_Mappa(14)->text(), "Piano 15");
        EXPECT_TRUE(LblDesc_Mappa(14)->toolTip().isEmpty());

        Form3 dialogo(form.get());
        dialogo.show();
        TempoZub::Avanza(3000);
        dialogo.SSNuovo_Click();
        esaminati.clear();
        ControllaDidascalie(dialogo, esaminati);
        ClienteStato() = StatoCliente();  // New chosen: the next start-up reads the file again
        for (const char* nome : {"Label1", "Label2", "Label3", "SSFrmRis_Video", "Ris_Video", "SSApri",
                                 "SSNuovo", "cmdOK", "cmdAnulla", "Tasti_10", "txtAccountVerify"})
            EXPECT_TRUE(esaminati.contains(QLatin1String(nome))) << nome;
    }
}

}  // namespace
