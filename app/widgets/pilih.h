#pragma once
// The drop-down field: shows the label of the current value and opens a
// menu of the options below itself.
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"
#include "widgets/opsi.h"
#include "widgets/sorot.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The part of Pilih that does not depend on the value type: options are
// known by their index.
class PilihDasar : public Sorot {
    Q_OBJECT
public:
    struct Tampilan {
        int tinggi = 26;
        QString petunjuk{};
        std::optional<kit::Gaya> gaya{};
        std::optional<QColor> warnaBingkai{};
        int lebarMenu = 0; // least menu width; 0 = the field's width
    };

    // Width limits of the menu for a field width and lebarMenu: {least, most}.
    static std::pair<int, int> batasLebarMenu(int lebarField, int lebarMenu);
    // The open menu, or null.
    QWidget* menu() const;
    QString teksTampil() const;

protected:
    explicit PilihDasar(QWidget* parent);
    // Labels, the index of the current value (-1 for none) and the action
    // for a chosen index, bound to the options of this drawing.
    void aturDasar(QStringList label, int terpilih, std::function<void(int)> saatIndeks, Tampilan t);
    void paintEvent(QPaintEvent*) override;
    QSize sizeHint() const override;

private:
    void buka();

    QStringList _label;
    int _terpilih = -1;
    std::function<void(int)> _saatIndeks;
    Tampilan _t;
    QWidget* _menu = nullptr;
};

template <typename T>
class Pilih : public PilihDasar {
public:
    using Opsi = std::pair<T, QString>;
    struct Param {
        std::optional<T> nilai{};
        std::vector<Opsi> pilihan{};
        std::function<void(const T&)> saatUbah{};
        Tampilan tampilan{};
    };

    explicit Pilih(Param p, QWidget* parent = nullptr) : PilihDasar(parent) { atur(std::move(p)); }

    void atur(Param p)
    {
        // A choice applies to the options the menu was opened with.
        auto saatIndeks = [pilihan = p.pilihan, saat = p.saatUbah](int i) {
            if (saat && i >= 0 && i < int(pilihan.size()))
                saat(pilihan[size_t(i)].first);
        };
        aturDasar(opsi::label(p.pilihan), opsi::indeks(p.pilihan, p.nilai), saatIndeks, p.tampilan);
    }
};
