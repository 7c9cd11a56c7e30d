// The sectors page of the points editor.
#include "zub/editors/ui/form2.h"

void Form2::CostruisciSettori() {}

void Form2::Carica_Settori() {}

void Form2::Salva_Settori() {}
