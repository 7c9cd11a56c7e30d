#pragma once
#include <QByteArrayView>
#include <QString>
#include <cstdint>

// Bit and shift helpers on protocol bytes, words and bitmaps. Bit 0 is the
// least significant.
bool Bit_Test(uint8_t valore, uint8_t bit);
void Bit_Set(uint8_t& valore, uint8_t bit, bool acceso);
uint8_t Shift_Left_Byte(uint8_t valore, uint8_t n);
uint8_t Shift_Right_Byte(uint8_t valore, uint8_t n);
int16_t Shift_Left_Word(int16_t valore, int16_t n);
int16_t Shift_Right_Word(int16_t valore, int16_t n);
// 2^i from a table filled on first use; entry 31 is the most negative Long.
int32_t Power_2(int i);
// Kept as a no-op, as it always was.
inline void Assert_Debug(bool, const QString&) {}

// n bytes of a buffer as text, one code page 1252 character each.
QString Bytes_A_Stringa(QByteArrayView bytes, int n);
