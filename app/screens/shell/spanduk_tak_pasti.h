#pragma once
// The lines under the top bar about the kept writes whose answer was lost:
// how many are kept, with "Lihat daftar" (the list where each is checked
// off); that they could not be kept on this computer; that the kept file
// could not be read and was set aside (closed by its mark).
#include <QWidget>

class StripSpanduk;

class SpandukTakPasti : public QWidget {
    Q_OBJECT
public:
    explicit SpandukTakPasti(QWidget* parent = nullptr);
    // The unreadable file's line, or null.
    StripSpanduk* strip() const { return _berkas; }
    // The kept writes' line, or null.
    StripSpanduk* stripDaftar() const { return _daftar; }

private:
    void _segarkan();

    StripSpanduk* _berkas = nullptr;
    StripSpanduk* _tidakTersimpan = nullptr;
    StripSpanduk* _daftar = nullptr;
};
