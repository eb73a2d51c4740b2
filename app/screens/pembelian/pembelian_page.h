#pragma once
// The purchasing page: its two views behind a two-way switch, purchase
// orders and direct purchases. Switching discards the other view, so a view
// switched back to starts afresh; each view draws the switch in its header.
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class BelanjaView;
class FokusHalaman;
class PembelianPageState;
class PoView;

class PembelianPage : public QWidget {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        // The proof dialog of direct purchases (tests); none: the platform's.
        std::function<QCoro::Task<std::optional<QString>>()> pilihBerkas{};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit PembelianPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    PembelianPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    // None until the page is first shown.
    PembelianPageState* state() const { return _s; }
    // The purchase-order view while it shows, else none.
    PoView* po() const;
    // The direct-purchase view while it shows, else none.
    BelanjaView* belanja() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void _tampilkan();
    QWidget* _sakelar();

    FokusHalaman* _fokus;
    Opsi _opsi;
    PembelianPageState* _s = nullptr;
    QVBoxLayout* _tata;
    QWidget* _tampilan = nullptr;
};
