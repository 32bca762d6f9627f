/*
 * Holds the conjugation data in memory and moves it between three forms: text tables, the lookup
 * maps and the binary verbos.dic. The text readers add to whatever the object already holds and do
 * not call Completa, so the whole is checked only when a caller asks for it. Escribir turns the
 * tables into records, and Leer replaces the object's content with those of a file, parsing
 * templates with the same LeerPlantilla as the text reader. Searches by English code or base, by
 * infinitive and by position go through index maps that Indexar fills, so it must run after the
 * lists behind them change.
 */
#include "formbank32/TablasDeConjugacion.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "formbank32/Ortografia.h"

namespace parlino::formbank {

namespace {

constexpr char kFirma[8] = {'P', 'L', 'V', 'E', 'R', 'B', 'O', 'S'};
// Leer refuses a file with another version, so raising this makes existing files unreadable.
constexpr std::uint16_t kVersion = 1;
// The signature, version, two zero bytes and record count: 8 + 2 + 2 + 4. Terminar must write
// exactly this many bytes, because Leer starts its first record here.
constexpr int kCabecera = 16;
// Kind, field count and two 32-bit numbers: 1 + 1 + 4 + 4, as Registro writes them.
constexpr int kCabeceraDeRegistro = 10;

// These values are stored in the files, so an existing one cannot be renumbered without changing
// the meaning of files already written.
enum TipoDeRegistro : std::uint8_t {
  kRegTerminacion = 1,
  kRegClase = 2,
  kRegForma = 3,
  kRegDerivacion = 4,
  kRegVerbo = 5,
  kRegIrregularIngles = 6,
  kRegDobla = 7,
  kRegPosicion = 8,
};

// Cuts a line at runs of spaces and tabs. The pieces are views into the caller's text, so they
// must be copied to outlive it. Blanks at the end give no empty word, since then j equals i.
std::vector<std::string_view> Palabras(std::string_view linea) {
  std::vector<std::string_view> r;
  size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t') ++j;
    if (j > i) r.push_back(linea.substr(i, j - i));
    i = j;
  }
  return r;
}

// Calls `f(numero, palabras)` for each line that holds something after its
// comment is cut off; stops at the first false.
template <typename F>
bool PorLineas(std::string_view texto, F f) {
  // Counts blank and comment lines too, so that the number in a message is the one an editor
  // shows.
  int numero = 0;
  size_t i = 0;
  while (i <= texto.size()) {
    size_t fin = texto.find('\n', i);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view linea = texto.substr(i, fin - i);
    ++numero;
    // The carriage return of a CR LF text would otherwise stick to the last word and make it fail
    // its check.
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    size_t comentario = linea.find('#');
    if (comentario != std::string_view::npos) linea = linea.substr(0, comentario);
    std::vector<std::string_view> palabras = Palabras(linea);
    if (!palabras.empty() && !f(numero, palabras)) return false;
    if (fin == texto.size()) break;
    i = fin + 1;
  }
  return true;
}

// Accepts a number only if it fills the whole text and lies in the closed range: "12x", an empty
// text and a value too large for int all fail. On failure `valor` keeps its old value, which lets
// callers preset a default.
bool Numero(std::string_view s, int minimo, int maximo, int& valor) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < minimo || v > maximo) return false;
  valor = v;
  return true;
}

// Returns false in every case, so a reader can report and stop in one return statement. A null
// `error` drops the message.
bool Fallo(std::string* error, int linea, const std::string& mensaje) {
  if (error) *error = "line " + std::to_string(linea) + ": " + mensaje;
  return false;
}

// The size limit counts bytes, which in cp1252 are letters. With `conEspacios` the word may also
// hold spaces, hyphens and apostrophes, which the list of positions needs.
bool EsPalabraValida(std::string_view p, bool conEspacios = false) {
  if (p.empty() || p.size() > 50) return false;
  for (char c : p) {
    if (!EsLetraEspanola(c) && !(conEspacios && (c == ' ' || c == '-' || c == '\''))) {
      return false;
    }
  }
  return true;
}

// Gives the tense number that SlotDe expects, or 0 for an unknown name. Tenses 7 and 8 have no
// name here, so no text line can fill their slots.
int TiempoDeNombre(std::string_view n) {
  if (n == "presente") return 1;
  if (n == "imperfecto") return 2;
  if (n == "preterito") return 3;
  if (n == "futuro") return 4;
  if (n == "condicional") return 5;
  if (n == "subjuntivo") return 6;
  if (n == "imperativo") return 9;
  return 0;
}

// Keeps empty pieces: "got/gotten" gives two forms, "got/" gives "got" and an empty one, and an
// empty text gives one empty string. The result therefore has at least one element.
std::vector<std::string> PartirBarras(std::string_view s) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i <= s.size()) {
    size_t j = s.find('/', i);
    if (j == std::string_view::npos) j = s.size();
    r.emplace_back(s.substr(i, j - i));
    i = j + 1;
  }
  return r;
}

// The inverse of PartirBarras, used to store a list of forms in a single text field.
std::string UnirBarras(const std::vector<std::string>& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) r += '/';
    r += v[i];
  }
  return r;
}

// Writes records of the verbos.dic format.
class Escritor {
 public:
  // Appends one record to the buffer and counts it; the header must wait for Terminar because it
  // holds that count.
  void Registro(std::uint8_t tipo, std::uint32_t a, std::uint32_t b,
                std::initializer_list<std::string_view> campos) {
    bytes_.push_back(tipo);
    bytes_.push_back(static_cast<std::uint8_t>(campos.size()));
    U32(a);
    U32(b);
    for (std::string_view c : campos) {
      // The length is stored in one byte, so a longer field is cut to 255 bytes to keep length and
      // content in step.
      std::string_view t = c.substr(0, 255);
      bytes_.push_back(static_cast<std::uint8_t>(t.size()));
      bytes_.insert(bytes_.end(), t.begin(), t.end());
    }
    ++registros_;
  }
  std::vector<std::uint8_t> Terminar() {
    std::vector<std::uint8_t> r(kFirma, kFirma + 8);
    r.push_back(kVersion & 0xFF);
    r.push_back(kVersion >> 8);
    r.push_back(0);
    r.push_back(0);
    for (int i = 0; i < 4; ++i) r.push_back(static_cast<std::uint8_t>(registros_ >> (8 * i)));
    r.insert(r.end(), bytes_.begin(), bytes_.end());
    return r;
  }

 private:
  void U32(std::uint32_t v) {
    // Lowest byte first, whatever the machine's own order: 1011 (0x3F3) becomes F3 03 00 00.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
  std::uint32_t registros_ = 0;
};

}  // namespace

bool EsSlotValido(int slot) {
  // These three lie outside the tense and person scheme and must be tested first: 250 would split
  // into tense 25, person 0.
  if (slot == kSlotParticipio || slot == kSlotGerundio || slot == kSlotFuturo) return true;
  int t = slot / 10;
  int p = slot % 10;
  return t >= 1 && t <= 9 && p >= 1 && p <= 6;
}

// Parses one template and keeps its text, which Escribir stores and Leer parses again. For
// "AieB|o" the stem is "AieB" and the ending "o"; deModelo is false because of the capitals, and
// terminaEnRaiz is true because of the final B.
std::optional<Plantilla> LeerPlantilla(std::string_view texto) {
  Plantilla r;
  r.texto = std::string(texto);
  if (texto == "=") return r;
  if (texto == "-") {
    r.tipo = Plantilla::Tipo::Ninguna;
    return r;
  }
  r.tipo = Plantilla::Tipo::Forma;
  size_t barra = texto.find('|');
  // Without a bar `barra` is npos, and substr then takes the whole text as the stem.
  std::string_view raiz = texto.substr(0, barra);
  if (barra != std::string_view::npos) {
    r.conTerminacion = true;
    r.terminacion = std::string(texto.substr(barra + 1));
    // A second bar makes the text ambiguous, so it is no template.
    if (r.terminacion.find('|') != std::string::npos) return std::nullopt;
    for (char c : r.terminacion) {
      if (!EsLetraEspanola(c)) return std::nullopt;
    }
  }
  // An empty stem passes only with a bar: "|o" is a template, an empty text is not.
  if (raiz.empty() && !r.conTerminacion) return std::nullopt;
  // Holds until a capital is found, so an empty stem before a bar counts as a model stem too.
  r.deModelo = true;
  for (char c : raiz) {
    bool marcador = c == 'R' || c == 'C' || c == 'A' || c == 'V' || c == 'W' || c == 'B';
    if (marcador) {
      r.deModelo = false;
    } else if (!EsLetraEspanola(c)) {
      return std::nullopt;
    }
  }
  r.raiz = std::string(raiz);
  r.terminaEnRaiz = !raiz.empty() && (raiz.back() == 'R' || raiz.back() == 'B');
  return r;
}

bool TablasDeConjugacion::LeerModelosEspanoles(std::string_view texto, std::string* error) {
  // The block that the current line belongs to. Each heading sets one of the two and clears the
  // other, so at most one is active; before the first heading neither is, and a data line fails.
  int grupo = -1;
  ModeloEspanol* clase = nullptr;
  return PorLineas(texto, [&](int n, const std::vector<std::string_view>& p) {
    std::string_view clave = p[0];
    if (clave == "terminaciones") {
      if (p.size() != 2) return Fallo(error, n, "terminaciones takes one group");
      if (p[1] == "comunes") grupo = kGrupoComun;
      else if (p[1] == "ar") grupo = kGrupoAr;
      else if (p[1] == "er") grupo = kGrupoEr;
      else if (p[1] == "ir") grupo = kGrupoIr;
      else return Fallo(error, n, "unknown group " + std::string(p[1]));
      clase = nullptr;
      return true;
    }
    if (clave == "clase") {
      int numero = 0;
      if (p.size() != 3 || !Numero(p[1], 0, kClases - 1, numero)) {
        return Fallo(error, n, "clase takes a number 0-63 and a name");
      }
      // An entry of modelos_ has clase -1 until it is defined, so the field also serves as the
      // mark of a used class.
      if (modelos_[numero].clase >= 0) return Fallo(error, n, "class defined twice");
      clase = &modelos_[numero];
      clase->clase = numero;
      clase->nombre = std::string(p[2]);
      grupo = -1;
      return true;
    }
    if (grupo >= 0) {
      if (clave == "participio" || clave == "gerundio") {
        if (p.size() != 2) return Fallo(error, n, "one ending expected");
        terminaciones_[grupo][clave == "participio" ? kSlotParticipio : kSlotGerundio] =
            std::string(p[1]);
        return true;
      }
      int t = TiempoDeNombre(clave);
      // The imperative has a name but no endings of its own in a group, so 9 is refused like an
      // unknown tense.
      if (t == 0 || t == 9) return Fallo(error, n, "unknown tense " + std::string(clave));
      if (p.size() != 7) return Fallo(error, n, "six endings expected");
      for (int persona = 1; persona <= 6; ++persona) {
        for (char c : p[persona]) {
          if (!EsLetraEspanola(c)) return Fallo(error, n, "bad ending");
        }
        // Word 0 is the tense name, so the person number is also the index of its word: in a
        // "presente" line word 3 goes to slot 13.
        terminaciones_[grupo][SlotDe(t, persona)] = std::string(p[persona]);
      }
      return true;
    }
    if (!clase) return Fallo(error, n, "line outside terminaciones or clase");
    if (clave == "modelo") {
      if (p.size() != 2 || !EsPalabraValida(p[1])) return Fallo(error, n, "bad modelo");
      clase->modelo = std::string(p[1]);
      return true;
    }
    if (clave == "derivar" || clave == "excepto") {
      if (p.size() < 2) return Fallo(error, n, "endings expected");
      for (size_t i = 1; i < p.size(); ++i) {
        if (!EsPalabraValida(p[i])) return Fallo(error, n, "bad ending");
        (clave == "derivar" ? clase->derivar : clase->excepto).emplace_back(p[i]);
      }
      return true;
    }
    // A key such as "presente+" gives the forms for verbs with a prefix. The plus sign comes off
    // first, so that the tense names below are recognised with or without it.
    bool conPrefijo = clave.ends_with('+');
    if (conPrefijo) clave.remove_suffix(1);
    auto guardar = [&](int slot, std::string_view t) {
      std::optional<Plantilla> pl = LeerPlantilla(t);
      if (!pl) return Fallo(error, n, "bad template " + std::string(t));
      // The order of lines matters here: "modelo" must come before the first form written without
      // capitals, because such a form is relative to it.
      if (pl->deModelo && pl->tipo == Plantilla::Tipo::Forma && clase->modelo.empty()) {
        return Fallo(error, n, "a model form needs a modelo line first");
      }
      // A plain "=" is not stored, since a missing slot already stands for the regular form. On a
      // line with a plus it is stored, which keeps an explicit regular form distinct from a slot
      // the prefixed forms do not mention.
      if (pl->tipo != Plantilla::Tipo::Regular || conPrefijo) {
        (conPrefijo ? clase->formasConPrefijo : clase->formas)[slot] = *pl;
      }
      return true;
    };
    // In a class "futuro" takes one template, the stem shared by future and conditional, while
    // among the endings it takes six. It must be caught before the tense names are looked up.
    if (clave == "participio" || clave == "gerundio" || clave == "futuro") {
      if (p.size() != 2) return Fallo(error, n, "one template expected");
      int slot = clave == "participio" ? kSlotParticipio
                 : clave == "gerundio" ? kSlotGerundio
                                       : kSlotFuturo;
      return guardar(slot, p[1]);
    }
    int t = TiempoDeNombre(clave);
    if (t == 0 || t == 4 || t == 5) return Fallo(error, n, "unknown line " + std::string(clave));
    if (p.size() != 7) return Fallo(error, n, "six templates expected");
    for (int persona = 1; persona <= 6; ++persona) {
      // The column exists only to keep six per line; it must hold "-" or "=" and nothing is stored
      // for it.
      if (t == 9 && persona == 1) {
        if (p[1] != "-" && p[1] != "=") return Fallo(error, n, "no imperative in person 1");
        continue;
      }
      if (!guardar(SlotDe(t, persona), p[persona])) return false;
    }
    return true;
  });
}

bool TablasDeConjugacion::LeerClasesDeVerbos(std::string_view texto, std::string* error) {
  bool ok = PorLineas(texto, [&](int n, const std::vector<std::string_view>& p) {
    int clase = 0;
    if (p.size() != 2 || !EsPalabraValida(p[0]) || !Numero(p[1], 0, kClases - 1, clase)) {
      return Fallo(error, n, "expected: infinitive class");
    }
    // emplace leaves an existing entry alone and says so, which is how a repeated verb is found.
    // Whether the class itself is defined is left to Completa, so this table may be read before
    // the models.
    if (!clasesDeVerbos_.emplace(std::string(p[0]), clase).second) {
      return Fallo(error, n, "verb listed twice: " + std::string(p[0]));
    }
    return true;
  });
  return ok;
}

bool TablasDeConjugacion::LeerIrregularesIngleses(std::string_view texto, std::string* error) {
  bool ok = PorLineas(texto, [&](int n, const std::vector<std::string_view>& p) {
    if (p[0] == "dobla") {
      for (size_t i = 1; i < p.size(); ++i) {
        if (!EsPalabraValida(p[i])) return Fallo(error, n, "bad verb");
        doblan_.emplace(p[i]);
      }
      return true;
    }
    int codigo = 0;
    if (p.size() < 4 || !Numero(p[0], 1, 1023, codigo)) {
      return Fallo(error, n, "expected: code base past participle [marks]");
    }
    IrregularIngles v;
    v.codigo = static_cast<std::uint16_t>(codigo);
    v.base = std::string(p[1]);
    // Both lists may hold alternatives parted by slashes; the check below then looks at each one
    // alone, and lets a "-" through in place of a word.
    v.pasados = PartirBarras(p[2]);
    v.participios = PartirBarras(p[3]);
    if (!EsPalabraValida(v.base)) return Fallo(error, n, "bad base");
    for (const auto* lista : {&v.pasados, &v.participios}) {
      for (const std::string& f : *lista) {
        if (f != "-" && !EsPalabraValida(f)) return Fallo(error, n, "bad form " + f);
      }
    }
    for (size_t i = 4; i < p.size(); ++i) {
      if (p[i] == "homonimo") v.homonimoRegular = true;
      else if (p[i] == "modal") v.modal = true;
      else return Fallo(error, n, "unknown mark " + std::string(p[i]));
    }
    // Searches the list itself because the index maps are rebuilt only after the last line.
    for (const IrregularIngles& otro : irregulares_) {
      if (otro.codigo == v.codigo) return Fallo(error, n, "code used twice");
      if (otro.base == v.base) return Fallo(error, n, "base listed twice");
    }
    irregulares_.push_back(std::move(v));
    return true;
  });
  // Runs after a failure too, so that the indexes match the entries added before the bad line.
  Indexar();
  return ok;
}

// Walks the lines itself instead of using PorLineas, because an infinitive may contain spaces and
// only tabs part the columns. For the same reason a "#" starts a comment only at the beginning of
// a line.
bool TablasDeConjugacion::LeerPosicionesDeVerbos(std::string_view texto, std::string* error) {
  int numero = 0;
  size_t i = 0;
  while (i < texto.size()) {
    size_t fin = texto.find('\n', i);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view linea = texto.substr(i, fin - i);
    i = fin + 1;
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (linea.empty() || linea[0] == '#') continue;
    size_t t1 = linea.find('\t');
    if (t1 == std::string_view::npos) return Fallo(error, numero, "expected: infinitive TAB position");
    size_t t2 = linea.find('\t', t1 + 1);
    std::string_view verbo = linea.substr(0, t1);
    // With "hablar", tab, "1200", tab, "3" the tabs are at 6 and 11, so the position is the 11 - 6
    // - 1 = 4 bytes from 7. Without a second tab it runs to the end of the line and the class
    // stays 0.
    std::string_view pos = linea.substr(t1 + 1, t2 == std::string_view::npos ? std::string_view::npos
                                                                             : t2 - t1 - 1);
    int posicion = 0;
    int clase = 0;
    if (!EsPalabraValida(verbo, true) || !Numero(pos, 1, 0x7FFFFFFF, posicion) ||
        (t2 != std::string_view::npos && !Numero(linea.substr(t2 + 1), 0, kClases - 1, clase))) {
      return Fallo(error, numero, "expected: infinitive TAB position [TAB class]");
    }
    // The two vectors run in parallel: row i of one belongs to row i of the other, so they must
    // grow together.
    posiciones_.emplace_back(std::string(verbo), posicion);
    clasesDePosiciones_.push_back(static_cast<std::uint8_t>(clase));
  }
  Indexar();
  return true;
}

// Stops at the first gap and names it. Imperative endings are not asked for, and neither are
// tenses 7 and 8.
bool TablasDeConjugacion::Completa(std::string* error) const {
  auto falta = [&](const std::string& m) {
    if (error) *error = m;
    return false;
  };
  for (int g = kGrupoAr; g <= kGrupoIr; ++g) {
    if (!Terminacion(g, kSlotParticipio) || !Terminacion(g, kSlotGerundio)) {
      return falta("missing participle or gerund ending");
    }
  }
  // Future and conditional endings are shared by the three groups, so they are looked for only in
  // the common one.
  for (int t : {4, 5}) {
    for (int p = 1; p <= 6; ++p) {
      if (!Terminacion(kGrupoComun, SlotDe(t, p))) return falta("missing future ending");
    }
  }
  for (int t : {1, 2, 3, 6}) {
    for (int p = 1; p <= 6; ++p) {
      for (int g = kGrupoAr; g <= kGrupoIr; ++g) {
        if (!Terminacion(g, SlotDe(t, p))) {
          return falta("missing ending of slot " + std::to_string(SlotDe(t, p)));
        }
      }
    }
  }
  if (!Modelo(0)) return falta("class 0 missing");
  if (!Modelo(56)) return falta("class 56 (haber) missing: compound tenses need it");
  // The verb list and the models come from separate tables, so their agreement can be checked only
  // once both are loaded.
  for (const auto& [verbo, clase] : clasesDeVerbos_) {
    if (!Modelo(clase)) return falta("verb " + verbo + " has an undefined class");
  }
  return true;
}

// Null means that the ending is not defined, which differs from a defined but empty ending. The
// pointer leads into the table and lasts no longer than its entry.
const std::string* TablasDeConjugacion::Terminacion(int grupo, int slot) const {
  if (grupo < 0 || grupo > 3) return nullptr;
  auto it = terminaciones_[grupo].find(slot);
  return it == terminaciones_[grupo].end() ? nullptr : &it->second;
}

const ModeloEspanol* TablasDeConjugacion::Modelo(int clase) const {
  if (clase < 0 || clase >= kClases || modelos_[clase].clase < 0) return nullptr;
  return &modelos_[clase];
}

// The index holds a place in the vector, not an address, so it survives the vector's growth; the
// returned pointer does not.
const IrregularIngles* TablasDeConjugacion::IrregularPorCodigo(int codigo) const {
  auto it = porCodigo_.find(codigo);
  return it == porCodigo_.end() ? nullptr : &irregulares_[it->second];
}

const IrregularIngles* TablasDeConjugacion::IrregularPorBase(std::string_view base) const {
  auto it = porBase_.find(std::string(base));
  return it == porBase_.end() ? nullptr : &irregulares_[it->second];
}

bool TablasDeConjugacion::DoblaConsonante(std::string_view verbo) const {
  return doblan_.contains(std::string(verbo));
}

// 0 means that the verb is not listed. The text reader takes positions from 1 up, so its rows
// cannot be confused with that.
std::int32_t TablasDeConjugacion::PosicionDeVerbo(std::string_view infinitivo) const {
  auto it = porInfinitivo_.find(std::string(infinitivo));
  return it == porInfinitivo_.end() ? 0 : posiciones_[it->second].second;
}

// 0 is returned both for an unlisted position and for a row that came without a class.
int TablasDeConjugacion::ClaseDePosicion(std::int32_t posicion) const {
  auto it = porPosicion_.find(posicion);
  return it == porPosicion_.end() ? 0 : clasesDePosiciones_[it->second];
}

const std::string* TablasDeConjugacion::VerboDePosicion(std::int32_t posicion) const {
  auto it = porPosicion_.find(posicion);
  return it == porPosicion_.end() ? nullptr : &posiciones_[it->second].first;
}

// Builds the four maps from nothing, so it can be called any number of times.
void TablasDeConjugacion::Indexar() {
  porCodigo_.clear();
  porBase_.clear();
  for (size_t i = 0; i < irregulares_.size(); ++i) {
    // Assignment lets the last of several equal codes or bases win. The text reader refuses such
    // repeats, but Leer does not look for them.
    porCodigo_[irregulares_[i].codigo] = i;
    porBase_[irregulares_[i].base] = i;
  }
  porInfinitivo_.clear();
  porPosicion_.clear();
  for (size_t i = 0; i < posiciones_.size(); ++i) {
    // emplace keeps the first row of a repeated infinitive or position, so the order of
    // posiciones_ decides which one is found.
    porInfinitivo_.emplace(posiciones_[i].first, i);
    porPosicion_.emplace(posiciones_[i].second, i);
  }
}

std::vector<std::uint8_t> TablasDeConjugacion::Escribir() const {
  Escritor e;
  for (int g = 0; g < 4; ++g) {
    for (const auto& [slot, t] : terminaciones_[g]) e.Registro(kRegTerminacion, g, slot, {t});
  }
  for (const ModeloEspanol& m : modelos_) {
    if (m.clase < 0) continue;
    // The class record must come before its forms and derivations, because Leer refuses those for
    // a class it has not met yet.
    e.Registro(kRegClase, m.clase, 0, {m.nombre, m.modelo});
    for (const auto& [slot, p] : m.formas) e.Registro(kRegForma, m.clase, slot, {p.texto});
    for (const auto& [slot, p] : m.formasConPrefijo) {
      // Both kinds of form share one record kind, and the added 1000 tells them apart: slot 11
      // with a prefix is written as 1011.
      e.Registro(kRegForma, m.clase, slot + kSlotConPrefijo, {p.texto});
    }
    for (const std::string& s : m.derivar) e.Registro(kRegDerivacion, m.clase, 0, {s});
    for (const std::string& s : m.excepto) e.Registro(kRegDerivacion, m.clase, 1, {s});
  }
  for (const auto& [verbo, clase] : clasesDeVerbos_) e.Registro(kRegVerbo, clase, 0, {verbo});
  for (const IrregularIngles& v : irregulares_) {
    std::uint32_t marcas = (v.homonimoRegular ? kIrregularHomonimo : 0) |
                           (v.modal ? kIrregularModal : 0);
    e.Registro(kRegIrregularIngles, v.codigo, marcas,
               {v.base, UnirBarras(v.pasados), UnirBarras(v.participios)});
  }
  // The set has no fixed order; sorting makes equal sets of these verbs give the same bytes.
  std::vector<std::string> doblan(doblan_.begin(), doblan_.end());
  std::sort(doblan.begin(), doblan.end());
  for (const std::string& d : doblan) e.Registro(kRegDobla, 0, 0, {d});
  // Rows keep their order, which Indexar depends on when a verb or position is repeated.
  for (size_t i = 0; i < posiciones_.size(); ++i) {
    e.Registro(kRegPosicion, static_cast<std::uint32_t>(posiciones_[i].second),
               clasesDePosiciones_[i], {posiciones_[i].first});
  }
  return e.Terminar();
}

bool TablasDeConjugacion::Leer(FlujoDeDatos& flujo, std::string* error) {
  *this = TablasDeConjugacion();
  // Empties the tables again, so a failed read leaves no half-filled object behind.
  auto fallo = [&](const std::string& m) {
    if (error) *error = "verbos.dic: " + m;
    *this = TablasDeConjugacion();
    return false;
  };
  std::int64_t tamano = flujo.Tamano();
  if (tamano < kCabecera) return fallo("file of " + std::to_string(tamano) + " bytes has no header");
  if (tamano > (64 << 20)) return fallo("file larger than 64 MB");
  std::vector<std::uint8_t> b(static_cast<size_t>(tamano));
  if (!LeerExacto(flujo, 0, b)) return fallo("cannot be read");
  if (std::memcmp(b.data(), kFirma, 8) != 0) return fallo("signature is not PLVERBOS");
  auto u16 = [&](size_t o) { return static_cast<std::uint32_t>(b[o] | (b[o + 1] << 8)); };
  auto u32 = [&](size_t o) {
    // Each byte is widened to 32 unsigned bits before the shift; as a plain int, a high byte moved
    // by 24 could reach the sign bit.
    return static_cast<std::uint32_t>(b[o]) | (static_cast<std::uint32_t>(b[o + 1]) << 8) |
           (static_cast<std::uint32_t>(b[o + 2]) << 16) |
           (static_cast<std::uint32_t>(b[o + 3]) << 24);
  };
  if (u16(8) != kVersion) return fallo("format version " + std::to_string(u16(8)) + " unknown");
  std::uint32_t cuantos = u32(12);
  size_t o = kCabecera;
  std::vector<std::string> campos;
  for (std::uint32_t r = 0; r < cuantos; ++r) {
    // Where a failure is, made only for its message.
    const auto donde = [r, inicio = o] {
      // `inicio` is a copy of the record's first byte offset, since `o` moves on while the fields
      // are read.
      return "record " + std::to_string(r + 1) + " at byte " + std::to_string(inicio);
    };
    if (o + kCabeceraDeRegistro > b.size()) return fallo(donde() + ": header past the end");
    std::uint8_t tipo = b[o];
    std::uint8_t nCampos = b[o + 1];
    std::uint32_t a = u32(o + 2);
    std::uint32_t c = u32(o + 6);
    o += kCabeceraDeRegistro;
    campos.clear();
    for (int i = 0; i < nCampos; ++i) {
      if (o >= b.size()) return fallo(donde() + ": field past the end");
      size_t largo = b[o];
      // The field needs its length byte plus `largo` more: at offset 100 of 110 bytes a length of
      // 9 just fits and 10 does not.
      if (o + 1 + largo > b.size()) {
        return fallo(donde() + ": field length " + std::to_string(largo) + " past the end");
      }
      campos.emplace_back(reinterpret_cast<const char*>(b.data() + o + 1), largo);
      o += 1 + largo;
    }
    // A field the record does not have reads as empty, so the cases below need not check the
    // count.
    auto campo = [&](size_t i) -> const std::string& {
      static const std::string vacio;
      return i < campos.size() ? campos[i] : vacio;
    };
    switch (tipo) {
      case kRegTerminacion:
        if (a > 3 || !EsSlotValido(static_cast<int>(c))) return fallo(donde() + ": bad ending slot");
        terminaciones_[a][static_cast<int>(c)] = campo(0);
        break;
      case kRegClase:
        if (a >= kClases) return fallo(donde() + ": class " + std::to_string(a) + " above 63");
        modelos_[a].clase = static_cast<int>(a);
        modelos_[a].nombre = campo(0);
        modelos_[a].modelo = campo(1);
        break;
      case kRegForma: {
        if (a >= kClases || modelos_[a].clase < 0) return fallo(donde() + ": form of an unknown class");
        // Undoes the shift made by Escribir: 1011 is slot 11 of the prefixed forms. The slot is
        // checked after the subtraction.
        bool conPrefijo = c >= kSlotConPrefijo;
        int slot = static_cast<int>(conPrefijo ? c - kSlotConPrefijo : c);
        if (!EsSlotValido(slot)) return fallo(donde() + ": bad slot " + std::to_string(c));
        std::optional<Plantilla> p = LeerPlantilla(campo(0));
        if (!p) return fallo(donde() + ": bad template");
        (conPrefijo ? modelos_[a].formasConPrefijo : modelos_[a].formas)[slot] = *p;
        break;
      }
      case kRegDerivacion:
        if (a >= kClases || modelos_[a].clase < 0) return fallo(donde() + ": unknown class");
        (c == 0 ? modelos_[a].derivar : modelos_[a].excepto).push_back(campo(0));
        break;
      case kRegVerbo:
        // Only the range is checked here; Completa finds a class that no record defined.
        if (a >= kClases) return fallo(donde() + ": class above 63");
        clasesDeVerbos_[campo(0)] = static_cast<int>(a);
        break;
      case kRegIrregularIngles: {
        if (a == 0 || a > 1023) return fallo(donde() + ": English code out of 1-1023");
        IrregularIngles v;
        v.codigo = static_cast<std::uint16_t>(a);
        v.base = campo(0);
        v.pasados = PartirBarras(campo(1));
        v.participios = PartirBarras(campo(2));
        v.homonimoRegular = (c & kIrregularHomonimo) != 0;
        v.modal = (c & kIrregularModal) != 0;
        irregulares_.push_back(std::move(v));
        break;
      }
      case kRegDobla:
        doblan_.insert(campo(0));
        break;
      case kRegPosicion:
        // Clearing the top bit keeps the position from turning negative in the signed type.
        posiciones_.emplace_back(campo(0), static_cast<std::int32_t>(a & 0x7FFFFFFF));
        // An unknown class becomes 0 instead of failing the file, the same value that a row
        // without a class has.
        clasesDePosiciones_.push_back(static_cast<std::uint8_t>(c < kClases ? c : 0));
        break;
      default:
        break;  // a later format's record: not ours to read
    }
  }
  // The count and the bytes must agree exactly: surplus data means that one of them is wrong.
  if (o != b.size()) return fallo(std::to_string(b.size() - o) + " bytes after the last record");
  Indexar();
  std::string incompleta;
  if (!Completa(&incompleta)) return fallo(incompleta);
  return true;
}

}  // namespace parlino::formbank
