/*
 * Checks that palettes derived from an accent colour match fixed expected values. Also checks the
 * channel blend towards white, the hand-set red table, and the names and labels of the theme
 * choices in their listed order.
 */
#include "theme/palet.h"
#include "theme/pilihan_tema.h"

#include <QTest>

class TstPalet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dari_data()
    {
        // Each row gives an accent and the nine derived colours, in the order listed below, which
        // matches the list hasil in dari.
        QTest::addColumn<uint>("aksen");
        QTest::addColumn<QList<uint>>("harap");
        // aksen, aksenTua, aksenGelap, aksenPucat, aksenMuda, aksenBingkai,
        // aksenSamar, aksenMati, aksenPekat
        QTest::newRow("hijau") << 0xFF16A34Au
                               << QList<uint>{0xFF16A34A, 0xFF149142, 0xFF107636, 0xFFECF8F1, 0xFFDCF1E4,
                                              0xFFC9EAD5, 0xFFF8FCFA, 0xFFADDFC0, 0xFF041C0D};
        QTest::newRow("biru") << 0xFF2563EBu
                              << QList<uint>{0xFF2563EB, 0xFF1557E6, 0xFF134CCA, 0xFFEEF3FD, 0xFFDEE8FC,
                                             0xFFCDDBFA, 0xFFF8FAFE, 0xFFB3C8F8, 0xFF0A296D};
        QTest::newRow("oranye") << 0xFFEA580Cu
                                << QList<uint>{0xFFEA580C, 0xFFD7510B, 0xFFB9460A, 0xFFFDF2EC, 0xFFFCE6DB,
                                               0xFFFAD9C7, 0xFFFEFAF8, 0xFFF8C5AA, 0xFF582105};
        QTest::newRow("ungu") << 0xFF7C3AEDu
                              << QList<uint>{0xFF7C3AED, 0xFF7027EB, 0xFF5F14E0, 0xFFF5EFFE, 0xFFEBE1FC,
                                             0xFFE1D2FB, 0xFFFBF9FE, 0xFFD1BAF9, 0xFF370C82};
        // Grey has no hue: darkening only lowers the lightness.
        QTest::newRow("abu") << 0xFF808080u
                             << QList<uint>{0xFF808080, 0xFF767676, 0xFF676767, 0xFFF5F5F5, 0xFFECECEC,
                                            0xFFE2E2E2, 0xFFFBFBFB, 0xFFD3D3D3, 0xFF343434};
        // Lightness clamps at 0.
        QTest::newRow("hitam") << 0xFF000000u
                               << QList<uint>{0xFF000000, 0xFF000000, 0xFF000000, 0xFFEBEBEB, 0xFFD9D9D9,
                                              0xFFC4C4C4, 0xFFF7F7F7, 0xFFA6A6A6, 0xFF000000};
    }
    void dari()
    {
        QFETCH(uint, aksen);
        QFETCH(QList<uint>, harap);
        // QColor::fromRgba keeps the alpha byte of the table value, so alpha is compared as well.
        const Palet p = Palet::dari(QColor::fromRgba(aksen));
        const QList<QColor> hasil{p.aksen, p.aksenTua, p.aksenGelap, p.aksenPucat, p.aksenMuda,
                                  p.aksenBingkai, p.aksenSamar, p.aksenMati, p.aksenPekat};
        for (int i = 0; i < hasil.size(); ++i)
            QCOMPARE(QString::number(hasil[i].rgba(), 16), QString::number(harap[i], 16));
    }
    void campurPutihTermasukAlfa()
    {
        // Alpha moves towards opaque with the other channels.
        QCOMPARE(Palet::campurPutih(QColor::fromRgba(0x00000000), 0.5).rgba(), 0x80808080u);
    }
    void merahAdalahTabelTetap()
    {
        const Palet& m = Palet::merah();
        QCOMPARE(m.aksen.rgba(), 0xFFD8323Au);
        QCOMPARE(m.aksenPekat.rgba(), 0xFF7C1405u);
        // The red table is hand-tuned, not what derivation would give.
        QVERIFY(!(Palet::dari(pilihan_tema::aksen(PilihanTema::merah)) == m));
    }
    void pilihanNama()
    {
        QStringList nama, label;
        for (PilihanTema p : pilihan_tema::semua()) {
            nama << pilihan_tema::nama(p);
            label << pilihan_tema::label(p);
            // Each name must read back to the same choice.
            QCOMPARE(pilihan_tema::dariNama(pilihan_tema::nama(p)), p);
        }
        // The order of semua is fixed, with otomatis last.
        QCOMPARE(nama.join(','), QStringLiteral("merah,hijau,oranye,biru,ungu,otomatis"));
        QCOMPARE(label.join(','), QStringLiteral("Merah,Hijau,Oranye,Biru,Ungu,Otomatis"));
        // Names are matched exactly: a capitalised label or an empty string gives no choice.
        QCOMPARE(pilihan_tema::dariNama(QStringLiteral("Hijau")), std::nullopt);
        QCOMPARE(pilihan_tema::dariNama(QString()), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TstPalet)
#include "tst_palet.moc"
