#include "dictionary/DatabaseDump.h"

#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/Cp1252.h"
#include "dictionary/DatabaseWriter.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino::builder {
namespace {

namespace fs = std::filesystem;

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::string Text(const uint8_t* p, size_t width) {
  size_t n = 0;
  while (n < width && p[n] != 0) ++n;
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
}

void Field(std::ostream& out, const char* name, int64_t value) {
  if (value != 0) out << ' ' << name << '=' << value;
}

void PrintRecord(std::ostream& out, const TRegistroPalabra& r, bool english) {
  out << " \"" << Cp1252ToUtf8(r.Palabra) << '"';
  Field(out, "Traduccion", r.Traduccion);
  Field(out, "Extension", r.Extension);
  out << " ParteDeLaOracion=" << int{r.ParteDeLaOracion};
  Field(out, "ConAgregadas", r.ConAgregadas);
  Field(out, "Nivel", r.Nivel);
  Field(out, "MejorSinonimo", r.MejorSinonimo);
  Field(out, "Enlace1", r.Enlace1);
  Field(out, "Enlace2", r.Enlace2);
  Field(out, "Combinaciones", r.Combinaciones);
  Field(out, "Rasgo1", r.Rasgo1);
  Field(out, "Rasgo2", r.Rasgo2);
  Field(out, "Rasgo3", r.Rasgo3);
  Field(out, "Rasgo4", r.Rasgo4);
  Field(out, "Rasgo5", r.Rasgo5);
  Field(out, "Rasgo6", r.Rasgo6);
  Field(out, "Indicadores", r.Indicadores);
  Field(out, "CampoTematico", r.CampoTematico);
  Field(out, "TraduccionesDeUsuario", r.TraduccionesDeUsuario);
  if (english) {
    Field(out, "RasgoIngles1", r.RasgoIngles1);
    Field(out, "RasgoIngles2", r.RasgoIngles2);
    Field(out, "NumeroIngles", r.NumeroIngles);
    Field(out, "RasgoIngles3", r.RasgoIngles3);
  } else {
    Field(out, "Subcategoria", r.Subcategoria);
    Field(out, "RasgoDeSubcategoria", r.RasgoDeSubcategoria);
    Field(out, "Genero", r.Genero);
    Field(out, "Numero", r.Numero);
    Field(out, "Rasgo7", r.Rasgo7);
  }
}

}  // namespace

bool DumpDatabaseFile(const fs::path& database, std::string file, int64_t first,
                      std::optional<int64_t> last, std::ostream& out, std::string& error) {
  if (file.size() > 4 && file.ends_with(".dic")) file.resize(file.size() - 4);
  size_t size = 0;
  if (file == "english") size = kBytesEmpacadoIngles;
  else if (file == "spanish") size = kBytesEmpacadoEspanol;
  else if (file == "extend") size = kBytesContinuacion;
  else if (file == "refeng" || file == "refspa") size = kLinkRecordBytes;
  else if (file == "extra") size = kCombinationRecordBytes;
  else if (file == "indexes" || file == "indices") size = kIndexKeyBytes;
  else if (file == "irreging") size = kIrregularRecordBytes;
  else if (file == "similars") size = kSimilarRecordBytes;
  else if (file == "summary") size = kSummaryBytes;
  else if (file != "noconj" && file != "fields") {
    error = "unknown database file '" + file + "'";
    return false;
  }

  const fs::path path = database / (file + ".dic");
  std::optional<Bytes> bytes = ReadFileBytes(path);
  if (!bytes) {
    error = "cannot read " + path.string();
    return false;
  }

  if (size == 0) {  // text files: one line per record
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : *bytes) {
      if (b == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(static_cast<char>(b));
      }
    }
    if (!line.empty()) lines.push_back(line);
    const int64_t end = std::min<int64_t>(last.value_or(static_cast<int64_t>(lines.size())),
                                          static_cast<int64_t>(lines.size()));
    // fields.dic numbers its lines from 0 (line n names field n).
    const int64_t base = file == "fields" ? 1 : 0;
    for (int64_t n = std::max<int64_t>(first, 1); n <= end; ++n)
      out << n - base << ": " << Cp1252ToUtf8(lines[static_cast<size_t>(n - 1)]) << '\n';
    return true;
  }

  const int64_t count = static_cast<int64_t>(bytes->size() / size);
  if (bytes->size() % size != 0)
    out << "# " << bytes->size() % size << " trailing bytes after the last whole record\n";
  const int64_t end = std::min(last.value_or(count), count);

  TArchivosDiccionario context;
  if (file == "english" || file == "spanish") {
    if (std::optional<Bytes> extend = ReadFileBytes(database / "extend.dic"))
      context.extend = std::make_unique<FlujoEnMemoria>(std::move(*extend), true);
  }

  for (int64_t n = std::max<int64_t>(first, 1); n <= end; ++n) {
    const uint8_t* p = bytes->data() + static_cast<size_t>(n - 1) * size;
    out << n << ':';
    if (file == "english" || file == "spanish") {
      TRegistroPalabra r;
      std::string why;
      const bool ok =
          file == "english"
              ? DesempacarRegistroIngles(context, std::span<const uint8_t, kBytesEmpacadoIngles>(p, size), r, &why)
              : DesempacarRegistroEspanol(context, std::span<const uint8_t, kBytesEmpacadoEspanol>(p, size), r, &why);
      if (ok) {
        PrintRecord(out, r, file == "english");
      } else {
        out << " unreadable: " << why;
      }
    } else if (file == "extend") {
      out << " \"" << Text(p, size) << '"';
    } else if (file == "refeng" || file == "refspa") {
      const uint32_t d = U32(p);
      out << " spanish=" << (d >> 12) << " english=" << (((d & 0xFFF) << 8) | p[4]);
    } else if (file == "extra") {
      out << " FlagA=" << ((p[kCombinationFlagsByte] & 0x80) == 0)
          << " FlagB=" << ((p[kCombinationFlagsByte] & 0x40) != 0) << " list1=";
      size_t at = kCombinationListsByte;
      const char* sep = "";
      for (; at < size && p[at] != 0; ++at, sep = ",") out << sep << int{p[at]};
      out << " list2=";
      sep = "";
      for (++at; at < size && p[at] != 0; ++at, sep = ",") out << sep << int{p[at]};
    } else if (file == "indexes" || file == "indices") {
      out << " \"" << Text(p, size) << "\" (positions " << (n - 1) * 50 + 1 << "-" << n * 50 << ")";
    } else if (file == "irreging") {
      out << " \"" << Text(p, 12) << "\" \"" << Text(p + 13, 12) << "\" base=" << static_cast<int32_t>(U32(p + 26));
    } else if (file == "similars") {
      out << " key=" << U32(p) << " value=" << static_cast<int32_t>(U32(p + 4)) << " kind=" << int{p[8]};
    } else {  // summary
      uint64_t date = 0;
      for (int k = 7; k >= 0; --k) date = (date << 8) | p[2 + k];
      out << " version=" << int{p[0]} << '.' << int{p[1]} << " date=" << std::bit_cast<double>(date);
      static constexpr const char* kNames[] = {"english", "spanish", "verbos", "refeng", "refspa", "extra"};
      for (size_t k = 0; k < 6; ++k)
        out << ' ' << kNames[k] << "=0x" << std::hex << U32(p + kSummaryChecksums + 4 * k) << std::dec;
      for (size_t j = 1; j <= 255; ++j) {
        const uint32_t a = U32(p + kSummaryFirstCounts + 4 * j);
        const uint32_t b = U32(p + kSummarySecondCounts + 4 * j);
        if (a != 0 || b != 0) out << " field" << j << "=" << a << '/' << b;
      }
    }
    out << '\n';
  }
  return true;
}

}  // namespace parlino::builder
