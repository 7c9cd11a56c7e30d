#pragma once
#include <QStringList>

#include "zub/console/lista_righe.h"

struct StatoSistemaX;

// The lists of the Report window: List1 takes the journal lines written since
// the last merge, in their order of arrival; List3 is what the operator sees.
struct ListeReport {
    QStringList List1;
    ListaRighe List3;
};

// The same for the Info window, whose incoming list is InfoList.
struct ListeInfo {
    QStringList InfoList;
    ListaRighe List3;
};

// The merge of both windows: the incoming lines, in their order, above every
// older line; the incoming list is left empty. Nothing is dropped.
void UnisciRighe(QStringList& entrata, ListaRighe& mostrata);

// Every attention text of the panel's units, types 0 to 5 and units 0 to 32 in
// that order, appended to InfoList.
void RiempiInfoList(QStringList& InfoList, const StatoSistemaX& sistema);
