// Placement from the points editor: the icon palettes and the placement controls.
#include "zub/editors/ui/form2.h"

void Form2::CostruisciPosizionamento() {}
