#pragma once
// Field labels.
#include <QWidget>

// "Label", with " *" in red when required and an optional note; one line
// cut with an ellipsis, 2 px below it.
class LabelIsian : public QWidget {
    Q_OBJECT
public:
    LabelIsian(QString label, bool wajib = false, QString catatan = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _label, _catatan;
    bool _wajib;
};

// A column label, 3 px below it.
class LabelKolom : public QWidget {
    Q_OBJECT
public:
    explicit LabelKolom(QString teks, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _teks;
};

// A required field under its "Label *": the pair stacked with no gap.
QWidget* kolomIsian(const QString& label, QWidget* isian);
