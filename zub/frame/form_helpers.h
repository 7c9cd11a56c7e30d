#pragma once
#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// Digits-only key filter: a key outside "0".."9" becomes 0 and beeps.
void Solo_Cifre(int& codiceTasto);

// Window position, in twips, that centres a window horizontally and puts it
// 200 twips above the vertical centre.
QPoint PosizioneCentrataTwips(QSize schermoTwips, QSize finestraTwips);
void Centra_Form(QWidget* finestra);

// "r" + yymmdd + ".log": the daily log file of a date.
QString Nome_File_Log(const QDate& data);

// Opens a file with its associated program; the outcome is not checked.
void Apri_File(QWidget* finestra, const QString& percorso);

// Open windows whose name equals nome, ignoring letter case.
int Conta_Form_Caricati(const QString& nome);
bool Form_Caricato(const QString& nome);

constexpr int kTwipPerPixel = 15;
