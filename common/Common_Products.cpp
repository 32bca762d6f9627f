/*
 * Answers questions about the products of the family from one fixed table, and keeps the on/off
 * flags of the dictionaries in the per-user options file. Products are numbered from 1, and the
 * lookups give empty text, false or 0 for a number they do not know. Version texts are parsed into
 * two numbers and a date when asked for. Nothing read from the options file is cached here:
 * changing one flag reads them all, alters one and writes them all back.
 */
#include "common/Common_Products.h"

#include <ctime>

#include "common/Common_Ini.h"
#include "common/IniFile.h"

namespace parlino {
namespace {

// The text fields are filled in every row except programFile, which may be null; empty text means
// the product has none. The position of a row is its product number, so moving or removing a row
// would change what the stored flags and the product numbers elsewhere refer to.
struct ProductRow {
  const char* name;
  const char* pathKey;       // [File Locations] key of the install folder
  const char* databasesKey;  // [File Locations] key of the databases folder it uses
  const char* helpFile;
  // Tutorials are guide pages in "Tutorials/" of the help folder.
  const char* tutorialEnglish;
  const char* tutorialSpanish;
  const char* bitmap;
  // The program's file: the name in lower case with "-" for the blanks,
  // unless the row gives its own.
  const char* programFile = nullptr;
  bool single = true;
};

// Rows 1 to 26. Editions that share the databases of an edition share its
// key; products without databases, and the empty rows 12 and 13, have none.
constexpr ProductRow kProducts[26] = {
    {"Orvane Suite Professional", "Orvane Suite Path", "Professional Databases Path",
     "orvane.hlp", "", "", "orvane.bmp", nullptr, false},
    {"Parlino Professional", "Parlino Professional Path", "Professional Databases Path",
     "qtx.hlp", "qtxeng.html", "qtxspa.html", "qtxpro.bmp", "qtxpro"},
    {"Parlino Standard", "Parlino Standard Path", "Standard Databases Path", "qtxstd.hlp",
     "qtxeng.html", "qtxspa.html", "qtxstd.bmp"},
    {"Tapvoro Professional", "Tapvoro Professional Path", "Professional Databases Path",
     "tapvoro.hlp", "", "", "tapvoro.bmp"},
    {"Orvane Suite Standard", "", "Standard Databases Path", "orvane.hlp", "", "",
     "orvanestd.bmp", "", false},
    {"Verbaro Professional", "Verbaro Professional Path", "Professional Databases Path",
     "otools.hlp", "otleng.exe", "otlspa.exe", "verbaro.bmp"},
    {"Orvane Veltrano", "Orvane Veltrano Path", "", "veltrano.hlp", "", "", "veltrano.bmp",
     "ovplugin.dll"},
    {"Verbaro Standard", "Verbaro Standard Path", "Standard Databases Path", "otools.hlp",
     "otleng.exe", "otlspa.exe", "verbarostd.bmp"},
    {"Tapvoro Standard", "Tapvoro Standard Path", "Standard Databases Path", "tapvoro.hlp", "",
     "", "tapvorostd.bmp"},
    {"Parlino Personal", "Parlino Personal Path", "Personal Databases Path", "qtxper.hlp",
     "qtxeng.html", "qtxspa.html", "qtxper.bmp"},
    {"Netvarel", "Netvarel Path", "Professional Databases Path", "netvarel.hlp", "", "",
     "netvarel.bmp"},
    {"", "", "", "", "", "", "", "", false},
    {"", "", "", "", "", "", "", "", false},
    {"Parlino Student", "Parlino Student Path", "Student Databases Path", "qtxstu.hlp",
     "qtxeng.html", "qtxspa.html", "qtxstu.bmp"},
    {"Verbaro Student", "Verbaro Student Path", "Student Databases Path", "otools.hlp",
     "otleng.exe", "otlspa.exe", "verbarostu.bmp"},
    {"Tapvoro Personal", "Tapvoro Personal Path", "Personal Databases Path", "tapvoro.hlp", "",
     "", "tapvoroper.bmp"},
    {"Business and Finance Dictionary", "Business and Finance Dictionary Path", "", "", "", "",
     "dicbus.bmp"},
    {"Law Dictionary", "Law Dictionary Path", "", "", "", "", "diclaw.bmp"},
    {"Information Technology Dictionary", "Information Technology Dictionary Path", "", "", "",
     "", "dicit.bmp"},
    {"Business and Finance Dictionary Professional",
     "Business and Finance Dictionary Professional Path", "", "", "", "", "dicbuspro.bmp"},
    {"Law Dictionary Professional", "Law Dictionary Professional Path", "", "", "", "",
     "diclawpro.bmp"},
    {"Information Technology Dictionary Professional",
     "Information Technology Dictionary Professional Path", "", "", "", "", "dicitpro.bmp"},
    {"Orvane Technical Dictionaries", "Orvane Technical Dictionaries Path", "", "", "", "",
     "dictech.bmp", nullptr, false},
    {"Parlino Professional Network", "Parlino Professional Network Path",
     "Professional Databases Path", "qtx.hlp", "qtxeng.html", "qtxspa.html", "qtxnet.bmp"},
    {"Verbaro Personal", "Verbaro Personal Path", "Personal Databases Path", "otools.hlp",
     "otleng.exe", "otlspa.exe", "verbaroper.bmp"},
    {"Orvane Translation Server", "Orvane Translation Server Path",
     "Professional Databases Path", "server.hlp", "", "", "server.bmp"},
};

// Every product of the family carries the same version; the configuration
// center its own.
constexpr const char* kFamilyVersion = "3.14 30/11/2002";
// The configuration center is not looked up in the table: GetProductName, GetProductBitmapName and
// GetProductVersion test for its number themselves and use these texts.
constexpr const char* kConfigurationCenterName = "Orvane Configuration Center";
constexpr const char* kConfigurationCenterBitmap = "ovcc.bmp";
constexpr const char* kConfigurationCenterVersion = "2.07 15/11/2002";

// The one range check for the table: product 1 is element 0 and product 26 is element 25. Other
// numbers give null, which the caller has to test.
const ProductRow* Row(int32_t product) {
  if (product < 1 || product > 26) return nullptr;
  return &kProducts[product - 1];
}

// The column comes in as a member pointer, so one function serves all the plain text lookups. It
// must not be used for programFile, because a string cannot be built from null;
// GetProductProgramFile handles that column.
template <class Field>
std::string Column(int32_t product, Field field) {
  const ProductRow* row = Row(product);
  return row != nullptr ? std::string(row->*field) : std::string();
}

constexpr const char* kInstallationSection = "Installation";

std::string EnabledDictionaryKey(int n) { return "Enabled Dictionary " + std::to_string(n); }

// Reads a number of `minDigits` to `maxDigits` digits from the front of `text`.
bool ReadNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits, int& value) {
  std::size_t digits = 0;
  value = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    // Stops at the first digit too many, so "123" with a limit of 2 fails at the 3 and a long run
    // of digits cannot overflow the value.
    if (++digits > maxDigits) return false;
  }
  if (digits < minDigits) return false;
  text.remove_prefix(digits);
  return true;
}

// "a/b/yyyy" with the day and month in the given order.
bool ParseDate(std::string_view text, bool dayFirst, TFechaHora& date) {
  int first = 0, second = 0, year = 0;
  // With dayFirst, "30/11/2002" gives first 30, second 11 and year 2002 with nothing left over.
  // Text after the year makes the parse fail, so ParseProductVersion trims the blanks beforehand.
  if (!ReadNumber(text, 1, 2, first) || !text.starts_with('/')) return false;
  text.remove_prefix(1);
  if (!ReadNumber(text, 1, 2, second) || !text.starts_with('/')) return false;
  text.remove_prefix(1);
  if (!ReadNumber(text, 4, 4, year) || !text.empty()) return false;
  const int day = dayFirst ? first : second;
  const int month = dayFirst ? second : first;
  const std::chrono::year_month_day ymd{std::chrono::year(year),
                                        std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  // Refuses dates that do not exist, such as 31/2/2002 or a month 30, and so lets the caller try
  // the other order. The output is set only after this check.
  if (!ymd.ok()) return false;
  date = TFechaHora(std::chrono::local_days(ymd).time_since_epoch());
  return true;
}

// Puts the local wall-clock time on the same scale as ParseDate, with no zone offset. The
// additions are needed because tm_year counts from 1900 and tm_mon from 0.
TFechaHora Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::chrono::year_month_day ymd{std::chrono::year(local.tm_year + 1900),
                                        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                        std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return TFechaHora(std::chrono::local_days(ymd).time_since_epoch()) +
         std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
         std::chrono::seconds(local.tm_sec);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string GetProductName(int32_t product) {
  if (product == kConfigurationCenterProduct) return kConfigurationCenterName;
  return Column(product, &ProductRow::name);
}

std::string GetDatabasesPathKey(int32_t product) {
  return Column(product, &ProductRow::databasesKey);
}

std::string GetProductPathKey(int32_t product) { return Column(product, &ProductRow::pathKey); }

std::string GetProductProgramFile(int32_t product) {
  const ProductRow* row = Row(product);
  if (row == nullptr) return {};
  // Null means the name is derived below, while empty text is returned as it stands. Product 3
  // gives "parlino-standard", product 2 its own "qtxpro" and product 5 an empty text.
  if (row->programFile != nullptr) return row->programFile;
  std::string file = row->name;
  for (char& c : file) {
    if (c == ' ') c = '-';
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return file;
}

bool IsSingleProduct(int32_t product) {
  const ProductRow* row = Row(product);
  return row != nullptr && row->single;
}

std::string GetHelpFileName(int32_t product) { return Column(product, &ProductRow::helpFile); }

std::string GetEngineProgramName(int32_t product, bool english) {
  // Gives the tutorial of the product in the chosen language: for product 3 "qtxeng.html" or
  // "qtxspa.html", and empty text where the row has none.
  return Column(product, english ? &ProductRow::tutorialEnglish : &ProductRow::tutorialSpanish);
}

std::string GetProductBitmapName(int32_t product) {
  if (product == kConfigurationCenterProduct) return kConfigurationCenterBitmap;
  return Column(product, &ProductRow::bitmap);
}

bool GetProductVersion(int32_t product, int32_t& major, int32_t& minor, TFechaHora& releaseDate) {
  const char* text = "";
  if (Row(product) != nullptr) {
    text = kFamilyVersion;
  } else if (product == kConfigurationCenterProduct) {
    text = kConfigurationCenterVersion;
  }
  return ParseProductVersion(text, major, minor, releaseDate);
}

// Splits "3.14 30/11/2002" at the first point and at the first blank after it into 3, 14 and the
// date. Both numbers must parse before any output changes; a missing or unreadable date is not a
// failure.
bool ParseProductVersion(std::string_view text, int32_t& major, int32_t& minor,
                         TFechaHora& releaseDate) {
  if (text.empty()) return false;
  const auto point = text.find('.');
  if (point == std::string_view::npos) return false;
  const auto majorValue = ParseInt32(text.substr(0, point));
  std::string_view rest = text.substr(point + 1);
  const auto blank = rest.find(' ');
  const auto minorValue = ParseInt32(rest.substr(0, blank));
  if (!majorValue || !minorValue) return false;
  const std::string_view date =
      blank == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(blank + 1));
  major = *majorValue;
  minor = *minorValue;
  // Day first wins when both orders fit, so "5/6/2002" is 5 June, while "11/30/2002" has no month
  // 30 and is read again as 30 November. When neither fits, the current time is used.
  if (!ParseDate(date, true, releaseDate) && !ParseDate(date, false, releaseDate)) {
    releaseDate = Now();
  }
  return true;
}

bool ReadEnabledDictionaries(TEnabledDictionaries& flags) {
  // Set before the file is opened, so every dictionary counts as on after a failure. Each flag
  // then serves as its own default when its key is missing.
  flags.fill(true);
  auto file = OpenOptionsFile(GetUserAppDataFolder());
  if (!file) return false;
  for (int n = 1; n <= kEnabledDictionaryCount; ++n) {
    flags[n - 1] = file->ReadBool(kInstallationSection, EnabledDictionaryKey(n), flags[n - 1]);
  }
  return true;
}

TEnabledDictionaries ReadEnabledDictionaries() {
  TEnabledDictionaries flags;
  // The result is dropped, so the all-on flags of an unreadable file look like stored ones here.
  // Code that writes flags back needs the overload that returns bool.
  ReadEnabledDictionaries(flags);
  return flags;
}

bool WriteEnabledDictionaries(const TEnabledDictionaries& flags) {
  auto file = OpenOptionsFile(GetUserAppDataFolder());
  if (!file) return false;
  for (int n = 1; n <= kEnabledDictionaryCount; ++n) {
    file->WriteBool(kInstallationSection, EnabledDictionaryKey(n), flags[n - 1]);
  }
  return SaveOptionsFile(*file);
}

namespace {

bool SetDictionaryFlag(int32_t product, bool enabled) {
  if (product < 1 || product > kEnabledDictionaryCount) return false;
  // Flags that could not be read read as "all on": writing them back would
  // switch on every dictionary the user had switched off.
  TEnabledDictionaries flags;
  if (!ReadEnabledDictionaries(flags)) return false;
  flags[product - 1] = enabled;
  return WriteEnabledDictionaries(flags);
}

}  // namespace

bool EnableDictionary(int32_t product) { return SetDictionaryFlag(product, true); }

bool DisableDictionary(int32_t product) { return SetDictionaryFlag(product, false); }

// Applies the same filters in the same order as GetTechnicalDictionaryProduct, so a position in
// this list can be turned back into a product there. Change both together, and pass both the same
// onlySingle.
std::vector<std::string> GetTechnicalDictionaryNames(bool onlySingle) {
  std::vector<std::string> names;
  for (int32_t product = kFirstTechnicalDictionary;
       product < kFirstTechnicalDictionary + kTechnicalDictionaryCount; ++product) {
    if (onlySingle && !IsSingleProduct(product)) continue;
    std::string name = GetProductName(product);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

// The count runs over accepted products only, so index 0 is the first one that passes the filters.
// A negative index or one past the end gives 0, which is no row of the table.
int32_t GetTechnicalDictionaryProduct(int32_t index, bool onlySingle) {
  int32_t count = 0;
  for (int32_t product = kFirstTechnicalDictionary;
       product < kFirstTechnicalDictionary + kTechnicalDictionaryCount; ++product) {
    if (onlySingle && !IsSingleProduct(product)) continue;
    if (GetProductName(product).empty()) continue;
    if (count == index) return product;
    ++count;
  }
  return 0;
}

bool IsDictionaryEnabled(int32_t n) {
  if (n < 1 || n > kEnabledDictionaryCount) return false;
  // Opens and reads the options file on every call. If it cannot be read, the answer is true for a
  // number in range.
  return ReadEnabledDictionaries()[n - 1];
}

std::array<uint8_t, kTechnicalDictionaryCount> GetEnabledTechnicalDictionaries() {
  // One read of the section for all six flags.
  const TEnabledDictionaries flags = ReadEnabledDictionaries();
  std::array<uint8_t, kTechnicalDictionaryCount> result{};
  for (int i = 0; i < kTechnicalDictionaryCount; ++i) {
    // Flags are stored by product number minus one, so entry i belongs to product
    // kFirstTechnicalDictionary + i. Unlike the name list, no product is filtered out here.
    result[i] = flags[kFirstTechnicalDictionary - 1 + i] ? 1 : 0;
  }
  return result;
}

}  // namespace parlino
