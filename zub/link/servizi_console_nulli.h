#pragma once
#include <QString>

#include "zub/frame/zub_timer.h"
#include "zub/link/servizi_console_link.h"

// What the link uses while no console is installed: nothing sounds, nothing is mailed.
class ServiziConsoleNulli : public ServiziConsoleLink {
public:
    void AvviaTimer1() override {}
    void AbilitaTimer1sec(bool) override {}
    void RiavviaContatoreClip() override {}
    void AbilitaTmrRipSBlaster(bool) override {}
    bool TmrRipSBlasterAbilitato() const override { return false; }
    void InviaEmail(const QString&, const QString&, const QString&) override {}
    int& TempoBloccoTastiera() override { return tempoBlocco_; }
    ZubTimer& TmrBloccoTastiera() override { return tmrBlocco_; }
    void cmdBlocco_Click() override { tempoBlocco_ = 0; }
    void AzzeraRiproduzioneFonie() override {}
    void MostraForm6() override {}

    bool Info_Aperto() const override { return false; }
    void AggiungiInfoList(const QString&) override {}
    void AggiungiTestoEmail(const QString&) override {}

private:
    int tempoBlocco_ = 15;
    ZubTimer tmrBlocco_{QStringLiteral("TmrBloccoTastiera"), 1000, false};
};
