#pragma once

// The one text that makes an empty customer archive: the build's tool and the
// tests both run it. Codice is unique without regard to case, since customer
// folders and status files are matched that way; the lengths are those of the
// record view's boxes, so an over-long text is refused by the table itself.
inline constexpr const char* kSchemaArchivio[] = {
    "CREATE TABLE Archivio ("
    " Codice TEXT COLLATE NOCASE CHECK (length(Codice) <= 6),"
    " Nome TEXT CHECK (length(Nome) <= 40),"
    " Indirizzo TEXT CHECK (length(Indirizzo) <= 40),"
    " Citta TEXT CHECK (length(Citta) <= 30),"
    " Telefono TEXT CHECK (length(Telefono) <= 25),"
    " Note TEXT,"
    " Rotazione INTEGER)",
    "CREATE UNIQUE INDEX PrimaryKey ON Archivio (Codice COLLATE NOCASE)",
};

// Where the archive lives, relative to the program folder.
inline constexpr const char* kFileArchivio = "DATABASE/clienti.mdb";
