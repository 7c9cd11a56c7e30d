#pragma once
#include <QIcon>

// The pictures of the viewer's buttons, drawn rather than shipped.
QIcon IconaVistaLive();
QIcon IconaStop();
QIcon IconaSnapshot();
QIcon IconaChiudi();
