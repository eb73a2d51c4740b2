#pragma once
// The top bar's menu strip: one item per entry the user may open, as many
// as fit; the rest go into a "Lainnya" button that drops them down. The
// empty rest of the strip drags the window.
#include "data/menu.h"
#include "widgets/sorot.h"

#include <QList>
#include <QPointer>

#include <functional>

#include "widgets/menu_munculan.h"

// One strip item: the label with 14 px either side, a 2 px accent edge
// below when selected, and with panah a drop-down arrow.
class ItemMenu : public Sorot {
    Q_OBJECT
public:
    ItemMenu(QString label, bool terpilih, Aksi saatTekan, bool panah, QWidget* parent = nullptr);
    void atur(QString label, bool terpilih);

    const QString& label() const { return _label; }
    bool terpilih() const { return _terpilih; }
    bool panah() const { return _panah; }
    QSize sizeHint() const override;

    // The width an item with this label takes in the strip's reckoning.
    static double lebarTeks(const QString& label);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _label;
    bool _terpilih;
    bool _panah;
};

class MenuMuat : public QWidget {
    Q_OBJECT
public:
    MenuMuat(Menu aktif, std::function<void(Menu)> saatBuka, QList<Menu> daftar, QWidget* parent = nullptr);

    void aturAktif(Menu aktif);
    void aturDaftar(QList<Menu> daftar);

    // The entries shown as items, and those in the overflow list.
    QList<Menu> tampil() const;
    QList<Menu> lebihan() const;
    ItemMenu* item(Menu m) const;
    // The overflow button, or null while nothing overflows.
    ItemMenu* tombolLainnya() const;
    // The open overflow menu, or null.
    MenuMunculan* munculan() const { return _munculan; }
    // The empty area after the items (it drags the window).
    QWidget* areaSeret() const { return _seret; }

    QSize minimumSizeHint() const override { return {0, 34}; }
    QSize sizeHint() const override { return {0, 34}; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void bangunItem();
    void tata();
    void bukaLainnya();

    Menu _aktif;
    std::function<void(Menu)> _saatBuka;
    QList<Menu> _daftar;
    QList<ItemMenu*> _item;
    ItemMenu* _lainnya = nullptr;
    QWidget* _seret = nullptr;
    int _jumlahTampil = 0;
    QPointer<MenuMunculan> _munculan;
};
