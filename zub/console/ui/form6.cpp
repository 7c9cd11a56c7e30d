#include "zub/console/ui/form6.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextDocument>

#include "common/ui/message_box.h"
#include "zub/console/file_visualizzatori.h"
#include "zub/console/ui/dialogo_stampa.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"

Form6::Form6(const QString& cartellaCliente, QWidget* proprietario)
    : QWidget(proprietario,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cartellaReport_(cartellaCliente + QStringLiteral("/Report")) {
    setObjectName(QStringLiteral("Form6"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MEM"));
    setFixedSize(PixelDaTwip(7950), PixelDaTwip(7890));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(fondo);
    setAutoFillBackground(true);

    DispMem = new QPlainTextEdit(this);
    DispMem->setObjectName(QStringLiteral("DispMem"));
    DispMem->setReadOnly(true);
    DispMem->setLineWrapMode(QPlainTextEdit::NoWrap);
    DispMem->setContextMenuPolicy(Qt::NoContextMenu);
    DispMem->setGeometry(PixelDaTwip(QRect(60, 60, 7815, 4815)));
    DispMem->viewport()->installEventFilter(this);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setGeometry(PixelDaTwip(QRect(60, 5040, 7800, kTwipPerPixel)));
    FileListMEM = new QListWidget(this);
    FileListMEM->setObjectName(QStringLiteral("FileListMEM"));
    FileListMEM->setGeometry(PixelDaTwip(QRect(60, 5160, 4695, 2625)));
    connect(FileListMEM, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* v) {
        if (v) Mostra(v->text());
    });

    osservatore_ = new QFileSystemWatcher(this);
    if (QFileInfo(cartellaReport_).isDir()) osservatore_->addPath(cartellaReport_);
    connect(osservatore_, &QFileSystemWatcher::directoryChanged, this, &Form6::Aggiorna);
    connect(osservatore_, &QFileSystemWatcher::fileChanged, this, &Form6::Aggiorna);
    Aggiorna();
}

// The list again, and the newest report when it is new or was rewritten.
void Form6::Aggiorna() {
    const QStringList rapporti = RapportiMemoria(cartellaReport_);
    FileListMEM->clear();
    FileListMEM->addItems(rapporti);
    for (const QString& f : osservatore_->files()) osservatore_->removePath(f);
    if (rapporti.isEmpty()) return;
    const QString ultimo = rapporti.last();
    osservatore_->addPath(cartellaReport_ + u'/' + ultimo);
    FileListMEM->setCurrentRow(int(rapporti.size()) - 1);
    Mostra(ultimo);
}

void Form6::Mostra(const QString& nome) {
    const std::optional<QString> testo = LeggiRapporto(cartellaReport_ + u'/' + nome);
    // A report that cannot be read shows nothing rather than the one before.
    DispMem->setPlainText(testo.value_or(QString()));
    mostrato_ = nome;
    setWindowTitle(QStringLiteral("MEM  : ") + nome);
}

bool Form6::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == DispMem->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        Stampa();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Form6::Stampa() {
    if (MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(202),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QPrinter stampante;
    if (!ChiediStampante(this, stampante)) return;
    const QString selezione = DispMem->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    QTextDocument documento;
    documento.setDefaultFont(DispMem->font());
    documento.setPlainText(selezione.isEmpty() ? DispMem->toPlainText() : selezione);
    // A document with a page size of its own prints without page numbers.
    documento.setPageSize(stampante.pageLayout().paintRectPixels(stampante.resolution()).size());
    documento.documentLayout()->setPaintDevice(&stampante);
    documento.print(&stampante);
}
