#pragma once
#include <QString>
#include <functional>

// Shows a folder in the system's file manager, never through a shell.
void ApriCartella(const QString& cartella);

// Tests see the folder instead of a file manager; nullptr opens again.
namespace ApriCartellaTest {
void Sostituisci(std::function<void(const QString&)> apri);
}  // namespace ApriCartellaTest
