#pragma once

// Language messages of the main window's tooltips, for the controls that show
// a picture instead of a caption.
constexpr int kMsgSuggerimentoMappe = 288;              // CMDMappe
constexpr int kMsgSuggerimentoSettori = 289;            // CMDSettori
constexpr int kMsgSuggerimentoUscite = 290;             // CMDUscite
constexpr int kMsgSuggerimentoRidisegna = 291;          // Cmdrefresh
constexpr int kMsgSuggerimentoResetAllarmi = 292;       // ResetAllarmi
constexpr int kMsgSuggerimentoMemoria = 293;            // cmdMEM
constexpr int kMsgSuggerimentoBlocco = 294;             // cmdblocco
constexpr int kMsgSuggerimentoSblocco = 295;            // cmdSblocco
constexpr int kMsgSuggerimentoConfigurazione = 296;     // SSCommand(1)
constexpr int kMsgSuggerimentoSalva = 297;              // SSCommand(2)
constexpr int kMsgSuggerimentoReport = 298;             // SSCommand(3)
constexpr int kMsgSuggerimentoTelecamere = 299;         // SSCommand(5)
constexpr int kMsgSuggerimentoVisualizzaMemoria = 300;  // SSCommand(6)
constexpr int kMsgSuggerimentoInfo = 301;               // ImgInfo
constexpr int kMsgSuggerimentoAttesa = 302;             // ImgAttesa
constexpr int kMsgSuggerimentoVisMess = 303;            // ImgVisMess
