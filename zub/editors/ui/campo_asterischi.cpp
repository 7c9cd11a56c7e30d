#include "zub/editors/ui/campo_asterischi.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

class StileAsterischi : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* opzione, const QWidget* widget,
                  QStyleHintReturn* ritorno) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return u'*';
        return QProxyStyle::styleHint(hint, opzione, widget, ritorno);
    }
};

}  // namespace

void MostraAsterischi(QLineEdit* campo) {
    // One style for every such box, living as long as the application.
    static QStyle* stile = [] {
        auto* s = new StileAsterischi;
        s->setParent(qApp);
        return s;
    }();
    campo->setStyle(stile);
    campo->setEchoMode(QLineEdit::Password);
}
