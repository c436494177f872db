#pragma once

#include <ostream>
#include <string>
#include <vector>

struct TextsinkReport {
  int number;
  std::string text;
  bool operator==(const TextsinkReport&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TextsinkReport& report) {
    return out << report.number << " \"" << report.text << '"';
  }
};

void textsink_record(TextsinkReport report);
// Every report since the last take, oldest first.
std::vector<TextsinkReport> textsink_take_reports();
// What Korerror answers from now on.
void textsink_set_result(int result);
int textsink_result();
