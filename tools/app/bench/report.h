#pragma once

#include <QString>

#include <optional>
#include <vector>

// One measured figure beside its floor.
struct Figure {
    QString name;                  // first_page:cbz-stored, thumbnails, ...
    QString label;                 // what the text line says
    std::optional<double> ms;      // the reader (empty: not measured)
    std::optional<double> floorMs; // the floor
    std::optional<double> ratio;   // usually ms / floor
    std::optional<double> target;  // the ratio it must stay at or under
    QString note;                  // why it is missing, or what it holds
    bool textOnly = false;         // a line of the table, not an object of the JSON
    // Extra numbers for the JSON object (name, value).
    std::vector<std::pair<QString, double>> extra;
};

double Median(std::vector<double> values);

// One line per figure with its ratio and target.
QString TextReport(const std::vector<Figure> &figures);
// One JSON array, an object per figure.
QString JsonReport(const std::vector<Figure> &figures);
