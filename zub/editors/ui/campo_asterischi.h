#pragma once

class QLineEdit;

// A box whose text shows as "*", as the codes and the password always did.
void MostraAsterischi(QLineEdit* campo);
