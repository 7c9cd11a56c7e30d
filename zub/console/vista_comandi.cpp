#include "zub/console/vista_comandi.h"

#include <array>

namespace {
struct Nome {
    const char* nome;
    int lunghezza;
};
constexpr std::array<Nome, 25> kNomi{{
    {"cmdSblocco", 0},   {"txtAccount", 6},  {"cmdblocco", 0},      {"EscRecZona", 0},  {"NumZona", 3},
    {"AttDisOC", 0},     {"NumOC", 3},       {"AccON", 0},          {"AccHO", 0},       {"AccAR", 0},
    {"AccPE", 0},        {"AccOFF", 0},      {"NumSett", 2},        {"cmdMEM", 0},      {"NumMem", 3},
    {"ResetAllarmi", 0}, {"Cmdrefresh", 0},  {"Cmdtmrsequenza", 0}, {"SSCommand_0", 0}, {"SSCommand_4", 0},
    {"SSCommand_5", 0},  {"SSCommand_6", 0}, {"CMDMappe", 0},       {"CMDSettori", 0},  {"CMDUscite", 0},
}};
}  // namespace

const char* NomeControllo(ControlloConsole c) { return kNomi[std::size_t(c)].nome; }

int LunghezzaCampo(ControlloConsole c) { return kNomi[std::size_t(c)].lunghezza; }
