#pragma once
// The pager at the foot of a list: info text, page sizes, page numbers.
#include "widgets/pita.h"

#include <functional>
#include <vector>

class Paginasi : public Pita {
    Q_OBJECT
public:
    struct Param {
        QString info{};
        int halaman = 0; // 0-based
        int jumlahHalaman = 0;
        std::function<void(int)> saatHalaman{};
        std::vector<int> ukuranPilihan{15, 25, 50};
        int ukuran = 25;
        std::function<void(int)> saatUkuran{};
        bool ujung = false; // first- and last-page boxes too
        std::vector<QWidget*> tambahan{};
    };

    explicit Paginasi(Param p, QWidget* parent = nullptr);
    // Shows other parameters; safe from inside saatHalaman and saatUkuran.
    void atur(Param p);

    // Page indexes (0-based) the pager shows; -1 marks a gap.
    static std::vector<int> nomorTampil(int jumlah, int halaman);
    // What the page boxes show, in order, joined by blanks ("1 … 3 4 5 … 10").
    QString teksNomor() const;

private:
    QString _teksNomor;
};
