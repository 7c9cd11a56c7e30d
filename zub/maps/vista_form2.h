#pragma once

// The points editor Form2 as the map shows and hides it around a placement.
// Until the editor is installed the map shows and hides nothing.
class VistaForm2 {
public:
    virtual ~VistaForm2() = default;
    // Shown again, loaded first when it is not loaded.
    virtual void MostraForm2() = 0;
    // Hidden while something is dragged over a map.
    virtual void NascondiForm2() = 0;
};
