#include "oculo/url_camera.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlCamera, IndirizziECredenziali) {
    struct {
        const char *indirizzo, *utente, *password;
        int esito;
        const char* url;
    } casi[] = {
        {"192.168.1.10/video.mjpg", "", "", 0, "http://192.168.1.10/video.mjpg"},
        {"192.168.1.10:8080/v", "", "", 0, "http://192.168.1.10:8080/v"},
        {"HTTP://cam/v", "u", "p", 0, "http://u:p@cam/v"},
        {"http://old:pw@cam/v", "", "", 0, "http://old:pw@cam/v"},
        {"http://old:pw@cam/v@x", "u", "", 0, "http://u:@cam/v@x"},
        {"http://cam/v", "us er", "p@:/s", 0, "http://us%20er:p%40%3A%2Fs@cam/v"},
        {"rtsp://cam/s", "", "", 0, "rtsp://cam/s"},
        {"https://cam/s", "", "", 0, "https://cam/s"},
        {"", "", "", -8, ""},
        {"foo://x", "", "", -8, ""},
        {"file:///etc/passwd", "", "", -8, ""},
        {"file:/etc/passwd", "", "", -8, ""},
        {"pipe:", "", "", -8, ""},
        {"http://", "", "", -8, ""},
    };
    for (const auto& c : casi) {
        const UrlCamera u = ComponiUrlCamera(QString::fromUtf8(c.indirizzo), QString::fromUtf8(c.utente),
                                             QString::fromUtf8(c.password));
        EXPECT_EQ(u.esito, c.esito) << c.indirizzo;
        if (c.esito == 0) {
            EXPECT_EQ(u.url, QByteArray(c.url)) << c.indirizzo;
        }
    }
    EXPECT_TRUE(ComponiUrlCamera(u"rtsp://cam/s"_qs, {}, {}).rtsp);
    EXPECT_EQ(ComponiUrlCamera(u"http://cam/s"_qs, {}, {}).whitelist, "http,tcp");
}

TEST(UrlCamera, LaPasswordNonSiVedeNellEtichetta) {
    EXPECT_EQ(IndirizzoMascherato(u"http://u:secret@cam/v"_qs), u"http://u:***@cam/v");
    EXPECT_EQ(IndirizzoMascherato(u"u:se@cret@cam:80/v"_qs), u"u:***@cam:80/v");
    EXPECT_EQ(IndirizzoMascherato(u"http://u@cam/v"_qs), u"http://u@cam/v");
    EXPECT_EQ(IndirizzoMascherato(u"http://cam/a@b"_qs), u"http://cam/a@b");
    EXPECT_EQ(IndirizzoMascherato(u""_qs), u"");
}

}  // namespace
