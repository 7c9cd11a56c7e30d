#pragma once
#include <QByteArray>
#include <QString>

// The manager's control files: C<account>.mg0 in <program>/Info_ZUB (bring the
// window to the front) and the rotation file MG_ZUB_R.txt in the program folder.
// Window states are the rotation file's digits.
inline constexpr int kFinestraNormale = 0;
inline constexpr int kFinestraMinimizzata = 1;
inline constexpr int kFinestraMassimizzata = 2;

QString PercorsoRichiestaManager(const QString& numCliente);  // C<account>.mg0, empty for an unusable number
QString PercorsoRotazioneManager();                           // MG_ZUB_R.txt

struct RichiestaManager {
    bool applica = false;
    int stato = kFinestraNormale;
    bool primoPiano = false;  // the front request: the window is also raised
    bool righeLette = false;  // a line of the rotation file was read
};

// The state that this customer's lines of the rotation file ask for, given the
// window's present one: the first line with "C" + the account anywhere whose
// 9th character differs from it. A missing or non-digit character is 0; a digit
// above 2 cannot be applied, and like any failure it gives "minimised", which
// keeps a faulty zub out of the rotation.
RichiestaManager StatoDaRotazione(const QByteArray& contenuto, const QString& numCliente, int statoAttuale);

// One check of the control files: the front request wins and is deleted; else
// the rotation file, read straight into memory (several zub read it at once,
// so none writes a copy of it). A file that is there but cannot be read, or a
// front request that cannot be deleted, gives "minimised".
RichiestaManager Controllo_Finestra_Manager(const QString& numCliente, int statoAttuale);
