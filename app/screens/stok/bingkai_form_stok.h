#pragma once
// The frame the stock page's part and service panels share: the header
// (code, status badge, "● Belum disimpan", a note on the right), the footer
// (status switch, "Atur per Cabang", reset or cancel and save, or a
// view-only note) and the head-office lock over the data section. Built
// once; each refreshes in place from the page state.
#include <QWidget>

#include <optional>

class KendaliFokus;
class Lencana;
class Paragraf;
class StokPageState;
class Tbl;
class Teks;

class KepalaFormStok : public QWidget {
    Q_OBJECT
public:
    explicit KepalaFormStok(StokPageState* s, QWidget* parent = nullptr);
    // aktif: none counts as active.
    void atur(const QString& judul, std::optional<bool> aktif, const QString& catatan);

private:
    StokPageState* _s;
    Teks* _judul;
    Lencana* _lencana;
    Teks* _kotor;
    Teks* _catatan;
};

class KakiFormStok : public QWidget {
    Q_OBJECT
public:
    explicit KakiFormStok(StokPageState* s, QWidget* parent = nullptr);
    void atur(bool adaId, std::optional<bool> aktif);

private:
    StokPageState* _s;
    std::optional<bool> _aktif;
    Tbl* _status;
    KendaliFokus* _kunciStatus;
    Tbl* _cabang;
    KendaliFokus* _kunciCabang;
    Tbl* _batal;
    Tbl* _simpan;
    KendaliFokus* _kunciSimpan;
    Teks* _catatan;
};

class KunciMaster : public QWidget {
    Q_OBJECT
public:
    // isi is taken over.
    explicit KunciMaster(QWidget* isi, QWidget* parent = nullptr);
    void aturKunci(bool terkunci);
    bool terkunci() const { return _terkunci; }

private:
    QWidget* _isi;
    Paragraf* _catatan;
    bool _terkunci = false;
};
