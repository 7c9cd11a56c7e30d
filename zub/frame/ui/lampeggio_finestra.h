#pragma once
#include <functional>

class QWidget;

// One flash of a window's task-bar entry (QApplication::alert). Tests put
// their own in its place: the offscreen platform has no task bar to look at.
using Lampeggio = std::function<void(QWidget* finestra)>;
void LampeggiaFinestra(QWidget* finestra);
// An empty function brings QApplication::alert back.
void ImpostaLampeggio(Lampeggio lampeggio);
