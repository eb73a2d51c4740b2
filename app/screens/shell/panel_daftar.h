#pragma once
// The list panel every list page shows: under the panel's own header, the
// rows of a paged list (its ModelDaftar in a TampilanDaftar) or, while there
// are none, one centred text (loading, error, empty) in their place, and
// the pager at the foot. It follows the list's state (DaftarBerhalaman) by
// itself: rows, texts, paging and the selected row brought into view; the
// pager's page and size go to the list. The page's panel adds its header,
// its row delegate, its texts and what a click selects.
#include "widgets/kit_fwd.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class DaftarBerhalaman;
class KolomTumbuh;
class ModelDaftarDasar;
class PaginasiDaftar;
// The typed list model a page's panel hands out through its model().
template <typename T> class ModelDaftar;

class PanelDaftar : public QWidget {
    Q_OBJECT
public:
    QListView* tampilan() const { return _tampilan; }
    Paginasi* paginasi() const;
    // The text shown in place of the rows ("" while rows show).
    QString teksKosong() const;

protected:
    struct Bagian {
        QWidget* kepala = nullptr;
        // The list shown; the model becomes a child of the panel, as does
        // the delegate.
        DaftarBerhalaman* daftar = nullptr;
        ModelDaftarDasar* model = nullptr;
        // A DelegasiKolomTumbuh's columns are measured after every change
        // of the rows and given to the header when it is a KepalaTabel.
        QAbstractItemDelegate* delegasi = nullptr;
        QString namaDaftar{};
        QString namaKosong{};
        QString namaPaginasi = QStringLiteral("paginasi");
        // Shown in place of the rows while loading, and when there are none.
        QString teksMemuat{};
        QString teksKosong{};
        std::vector<int> ukuranPilihan{15, 25, 50};
        // Beside the pager, kept by the panel.
        std::vector<QWidget*> tambahan{};
        // A click on a row (the page selects it).
        std::function<void(const QModelIndex&)> saatKlik{};
    };

    explicit PanelDaftar(Bagian bagian, QWidget* parent = nullptr);
    ModelDaftarDasar* _modelDasar() const { return _model; }
    // Puts a new header in place of the old one.
    void gantiKepala(QWidget* kepala);
    // The text shown when there are no rows (a list whose empty text
    // follows its state).
    void aturTeksKosong(const QString& teks);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _segarkan();
    void _ukurKolom();
    void _gulirKePilihan();

    DaftarBerhalaman* _daftar;
    ModelDaftarDasar* _model;
    QString _teksMemuat;
    QString _teksKosongDaftar;
    QVBoxLayout* _kolom;
    QHBoxLayout* _barisKepala;
    QWidget* _kepala;
    KolomTumbuh* _kolomTumbuh;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    PaginasiDaftar* _paginasi;
};
