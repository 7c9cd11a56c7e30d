#pragma once
#include <QString>

class QTranslator;

// Qt's own texts (the buttons of a message box, the file dialog) in the run's
// language: the qtbase_<lang> catalogue of the system's Qt translations,
// installed on the application. Nullptr when there is none for that language.
QTranslator* InstallaTraduzioniQt(const QString& codiceLingua);
