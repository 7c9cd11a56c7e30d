#include "rec_evento.h"

RecEvento LeggiRecEvento(const uint8_t* byte) {
    RecEvento rec;
    rec.Ora = byte[0];
    rec.Minuti = byte[1];
    rec.Giorno = byte[2];
    rec.Mese = byte[3];
    rec.Anno = byte[4];
    rec.CodEvento = byte[5];
    rec.EvCod2 = byte[6];
    rec.ZpuH = byte[7];
    rec.ZpuL = byte[8];
    rec.Aux = byte[9];
    for (std::size_t i = 0; i < sizeof rec.Riservato; ++i) rec.Riservato[i] = byte[10 + i];
    return rec;
}

uint32_t NumeroElemento(const RecEvento& rec) {
    return static_cast<uint32_t>(rec.ZpuH) * 256u + rec.ZpuL + 1u;
}

uint32_t NumeroElementoMascherato(const RecEvento& rec) {
    return ((static_cast<uint32_t>(rec.ZpuH) * 256u + rec.ZpuL) & 0x1FFu) + 1u;
}
