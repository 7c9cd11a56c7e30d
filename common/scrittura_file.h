#pragma once
#include <QByteArrayView>
#include <QString>

class QFileDevice;

// Writes that never pass a short count off as success. write() may take only
// part of the bytes without an error (a disk that fills up half-way); the rest
// is then written again, so that the system itself says why it stopped:
// ENOSPC "No space left on device", EFBIG, EIO.

// 0 when every byte was written, else the errno.
int ScriviTutto(int fd, QByteArrayView dati);

// On a file opened for appending: every byte or none. After a failure the file
// is cut back to the length it had, so no half line is left for the next one to run into.
int AccodaTutto(int fd, QByteArrayView dati);

// The system's text for an errno.
QString TestoErroreSistema(int numero);

// The same on an open QFile or QSaveFile, on its descriptor past Qt's buffer:
// empty when every byte was written, else "<file>: <the system's text>".
QString ScriviTuttoFile(QFileDevice& file, QByteArrayView dati);
QString AccodaTuttoFile(QFileDevice& file, QByteArrayView dati);
