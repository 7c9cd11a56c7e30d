#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <memory>

#include "common/prompt.h"
#include "mng_zub/crea_archivio.h"
#include "mng_zub/istanza_mng_zub.h"
#include "mng_zub/schema_archivio.h"
#include "mng_zub/ui/frm_archivio.h"
#include "support/temp_program_folder.h"

// The window started on a temporary program folder with the English texts;
// boxes are answered by the test, beeps counted.
class FormArchivio : public ::testing::Test {
protected:
    void SetUp() override {
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        QFile lingua(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/en_mng_zub.txt"));
        ASSERT_TRUE(lingua.open(QIODevice::ReadOnly));
        cartella.write("Lingua/en_mng_zub.txt", lingua.readAll());
    }
    void TearDown() override {
        if (form) form->Archivio.Chiudi();
        RisposteTest::Azzera();
    }
    QString Archivio() const { return cartella.file(QString::fromLatin1(kFileArchivio)); }
    void CreaArchivio() { ASSERT_TRUE(CreaArchivioVuoto(Archivio(), nullptr)); }
    void Avvia(const QString& riga = QStringLiteral("-len")) {
        if (form) form->Archivio.Chiudi();
        form.reset();
        istanza.reset();  // as the program held it till its end
        istanza = std::make_unique<IstanzaMngZub>(cartella.path());
        form = std::make_unique<frmArchivio>();
        form->Beep = [this] { ++beep; };
        ASSERT_TRUE(form->Form_Load(riga, 2, 0, 6300, *istanza));
    }
    QString Testo(int n) const { return form->Testi[n]; }
    void Digita(QWidget* w, const QString& testo) {
        for (QChar c : testo) {
            QKeyEvent giu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &giu);
            QKeyEvent su(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &su);
        }
    }
    // Types a whole customer into the record view and saves it.
    void NuovoCliente(const QString& codice, const QString& nome) {
        form->btnNuovo->click();
        form->txtcliente[0]->setText(codice);
        form->txtcliente[1]->setText(nome);
        form->txtcliente[2]->setText(QStringLiteral("Via Roma 1"));
        form->txtcliente[3]->setText(QStringLiteral("Milano"));
        form->txtcliente[4]->setText(QStringLiteral("02 1"));
        form->btnsalva->click();
    }
    QStringList Voci() const {
        QStringList voci;
        for (int i = 0; i < form->ListaClienti->count(); ++i) voci << form->ListaClienti->item(i)->text();
        return voci;
    }

    TempProgramFolder cartella;
    std::unique_ptr<IstanzaMngZub> istanza;
    std::unique_ptr<frmArchivio> form;
    int beep = 0;
};
