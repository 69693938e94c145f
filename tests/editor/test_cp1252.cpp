/*
 * Checks the conversion between Windows-1252 bytes and Unicode text in both directions, over the
 * full byte range, on a few known characters and on characters the code page lacks.
 */
#include "Cp1252.h"

#include <QTest>

using namespace editor;

class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    // Bytes that the code page leaves undefined must survive the round trip too, so none may turn
    // into a question mark.
    void ogniByteTornaUguale() {
        QByteArray tutti;
        for (int b = 0; b < 256; ++b)
            tutti.append(char(b));
        QCOMPARE(inCp1252(daCp1252(tutti)), tutti);
    }
    void caratteriNoti() {
        QCOMPARE(bytePerCarattere(QChar(0x20AC)), char(0x80)); // euro sign
        QCOMPARE(bytePerCarattere(QChar(u'à')), char(0xE0));
        QCOMPARE(bytePerCarattere(QChar(u'ÿ')), char(0xFF));
        QCOMPARE(caratterePerByte(0x80), QChar(0x20AC));
        QCOMPARE(caratterePerByte(0x9C), QChar(0x0153));
    }
    void nonRappresentabileDiventaPuntoInterrogativo() {
        QCOMPARE(inCp1252(QString::fromUtf8("a\u03A9b")), QByteArray("a?b"));
        // A character outside the basic plane takes two positions, like its two halves.
        QCOMPARE(inCp1252(QString::fromUtf8("\U0001F600")), QByteArray("??"));
    }
};

QTEST_APPLESS_MAIN(TestCp1252)
#include "test_cp1252.moc"
