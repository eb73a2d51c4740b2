#pragma once
// What the list pages' list panels share: under the panel's own header, the
// painted rows (a model in a TampilanDaftar) or, while there are none, one
// centred text (loading, error, empty) in their place, and the pager at the
// foot. The panel of each page adds its header, its row delegate, what a
// click does and which text shows.
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Paginasi;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;
class QStackedLayout;
class QVBoxLayout;
class Teks;

class PanelDaftar : public QWidget {
    Q_OBJECT
public:
    QListView* tampilan() const { return _tampilan; }
    Paginasi* paginasi() const { return _paginasi; }
    // The text shown in place of the rows ("" while rows show).
    QString teksKosong() const;

protected:
    struct Bagian {
        QWidget* kepala = nullptr;
        // Both become children of the panel.
        QAbstractItemModel* model = nullptr;
        QAbstractItemDelegate* delegasi = nullptr;
        QString namaDaftar{};
        QString namaKosong{};
        QString namaPaginasi = QStringLiteral("paginasi");
        std::function<void(int)> saatHalaman{};
        std::function<void(int)> saatUkuran{};
    };
    struct Keadaan {
        bool adaBaris = false;
        // Shown while there are no rows.
        QString teksKosong{};
        QString info{};
        int halaman = 0;
        int jumlahHalaman = 1;
        int ukuran = 25;
        std::vector<int> ukuranPilihan{15, 25, 50};
        // Kept by the panel's owner across calls.
        std::vector<QWidget*> tambahan{};
    };

    explicit PanelDaftar(Bagian bagian, QWidget* parent = nullptr);
    // Shows the rows or the text, and the pager at this state.
    void tampilkan(Keadaan k);
    // Brings a row into view; nothing for -1.
    void gulirKe(int baris);
    // Puts a new header in place of the old one.
    void gantiKepala(QWidget* kepala);

private:
    std::function<void(int)> _saatHalaman;
    std::function<void(int)> _saatUkuran;
    QVBoxLayout* _kolom;
    QWidget* _kepala;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    Paginasi* _paginasi;
    // What the pager shows, so that it is built again only when that changes.
    std::optional<Keadaan> _pager;
};
