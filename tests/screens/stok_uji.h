#pragma once
// What the stock page's panel tests share: the shell on the stock page as
// the store keeper (at the head office or at Cabang Depok) against the
// sample service, finding widgets, keys into the focused widget, and the
// bodies of the requests sent.
#include "screens/shell/shell.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "ui_state/kilasan.h"
#include "widgets/isian.h"
#include "widgets/tombol.h"

#include "layanan_sampel.h"
#include "sampel_cabang.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>

class StokUji : public uji::LayananSampel {
protected:
    std::unique_ptr<Shell> shell;

    StokPage* page() { return static_cast<StokPage*>(shell->halaman(Menu::stok)); }
    StokPageState* s() { return page()->state(); }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    QString pesan() { return s()->kilasan()->pesan(); }
    static QString galat(const QString& t) { return Kilasan::tandaGalat + t; }

    // The shell on the stock page with the part list and units loaded, in a
    // window of that size.
    void masuk(bool pusat = true, QSize ukuran = {1366, 768})
    {
        PenggunaContoh u = masukSebagai(QStringLiteral("gudang"), QStringLiteral("gudang123"));
        if (!pusat) {
            sampel->bagian<fake::DataCabang>().aktif.insert(31, 2);
            u = u.denganCabang(QStringLiteral("Cabang Depok"), false);
        }
        shell = uji::tampilkan(std::make_unique<Shell>(u, Menu::stok), ukuran);
        QVERIFY(shell);
        QTRY_VERIFY(!s()->daftarPart()->memuat() && !s()->satuan().isEmpty());
    }
    Isian* isian(const QString& nama)
    {
        auto* x = qobject_cast<Isian*>(w(nama));
        [&] { QVERIFY2(x, qPrintable(nama)); }();
        return x;
    }
    void ketik(const QString& nama, const QString& teks)
    {
        Isian* x = isian(nama);
        if (!x)
            return;
        x->fokuskan();
        QTest::keyClicks(x->editor(), teks);
    }
    void tekan(QKeyCombination k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k.key(),
                        k.keyboardModifiers());
    }
    // The requests of that method and path, their bodies in the order sent.
    QList<std::string> badan(const QByteArray& method, const QByteArray& jalur)
    {
        QList<std::string> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur == jalur)
                out << p.json().dump();
        return out;
    }
    QString labelTbl(const QString& nama)
    {
        auto* t = qobject_cast<Tbl*>(w(nama));
        return t ? t->param().label : QStringLiteral("(tidak ada)");
    }
};
