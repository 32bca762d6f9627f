// Cross-check against an independent generator: Debian's English-Spanish
// machine-translation data (apertium-eng-spa) generates the forms of every
// verb of the bundled and the fixture dictionaries with lt-proc, each verb
// conjugated with the class or irregular-verb code its entries carry; every
// form where it and the library differ must be in the reviewed list of
// differences (tests/data/diferencias-apertium.tsv), which says per group
// why the library is right. With FORMBANK32_DIFERENCIAS naming a file, the
// differences not in the list are also written to that file, for review.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Ayudas.h"
#include "common/Cp1252.h"
#include "formbank32/Codigos.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/ConjugacionInglesa.h"

namespace parlino::formbank {
namespace {

namespace fs = std::filesystem;
using pruebas::Tablas;

// Serves both as the prefix of the analyser and generator paths and, in SetUp, as the sign that
// the data is installed.
const char* const kDatosApertium = "/usr/share/apertium/apertium-eng-spa";

// A file that cannot be opened reads as an empty string, not as an error. Binary mode leaves line
// endings alone, so callers strip a carriage return themselves where it matters.
std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs lt-proc over one line per unit and answers its output lines.
std::vector<std::string> LtProc(const std::string& argumentos, const std::vector<std::string>& lineas) {
  // The process id keeps test processes running at the same time out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("fb32-apertium-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string entrada;
  // One unit per line, so that output line i answers input i. Comparar relies on this pairing.
  for (const std::string& l : lineas) entrada += l + "\n";
  // The stream is a temporary destroyed at the end of this statement, which flushes and closes the
  // file before lt-proc opens it.
  std::ofstream(dir / "in", std::ios::binary) << entrada;
  std::string orden = "lt-proc " + argumentos + " < '" + (dir / "in").string() + "' > '" + (dir / "out").string() + "'";
  int r = std::system(orden.c_str());
  // The output must be read before the directory is removed, so the exit status is looked at only
  // afterwards. A failed run returns an empty list, which the size checks in Comparar turn into a
  // test failure whenever there was input.
  std::vector<std::string> salida = pruebas::Partir(Leer(dir / "out"), '\n');
  fs::remove_all(dir);
  if (r != 0) return {};
  return salida;
}

// id -> headword and one more column of the one-word verb rows of a source TSV.
using VerbosPorId = std::map<std::string, std::pair<std::string, std::string>>;
// Adds to what r already holds, so a later file overrides an earlier one id by id. A row that is
// no verb, or has several words, erases its id: the later source has redefined that entry as
// something this test does not check.
void VerbosDeFuente(const fs::path& p, const std::string& columna, VerbosPorId& r) {
  if (!fs::exists(p)) return;
  // Column indexes come from the header row; -1 means not found. A negative palabra also tells the
  // loop that the header has not been read yet.
  int id = -1, palabra = -1, parte = -1, otra = -1;
  for (const std::string& linea : pruebas::Partir(Leer(p), '\n')) {
    std::string l = linea;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty() || l[0] == '#') continue;
    std::vector<std::string> c = pruebas::Partir(l, '\t');
    if (palabra < 0) {
      for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] == "id") id = static_cast<int>(i);
        if (c[i] == "Palabra") palabra = static_cast<int>(i);
        if (c[i] == "ParteDeLaOracion") parte = static_cast<int>(i);
        if (c[i] == columna) otra = static_cast<int>(i);
      }
      // The three base columns are required. The requested extra column is not: without it each
      // verb gets an empty string, which the tests turn into code 0.
      if (id < 0 || palabra < 0 || parte < 0) return;
      continue;
    }
    // Rows too short to hold the required columns are skipped before any indexing. The extra
    // column may lie further right and has its own bounds check below.
    if (static_cast<int>(c.size()) <= std::max({id, palabra, parte})) continue;
    // The part of speech may be written as a number or as a word; both spellings count as verbs.
    if (c[parte] != "9" && c[parte] != "verb") {
      r.erase(c[id]);
      continue;
    }
    if (c[palabra].find(' ') != std::string::npos) {
      r.erase(c[id]);
      continue;
    }
    r[c[id]] = {c[palabra], otra >= 0 && otra < static_cast<int>(c.size()) ? c[otra] : ""};
  }
}

// The verbs of the bundled dictionary: the curated core laid over the
// extracted sources by id, as dictionary/merge_sources.py lays them.
VerbosPorId VerbosDelDiccionario(const std::string& archivo, const std::string& columna) {
  VerbosPorId r;
  fs::path raiz = FORMBANK32_RAIZ;
  // The order matters: the core is read last so that its rows win over the extracted ones.
  for (const char* carpeta : {"dictionary/sources/", "dictionary/core/"}) {
    VerbosDeFuente(raiz / (carpeta + archivo), columna, r);
  }
  return r;
}

// One form to check. The lemma and label say what to ask the generator for, and nuestra is what
// the library answered.
struct Consulta {
  std::string lema;
  std::string etiqueta;  // "pri p1 sg"
  std::string nuestra;   // UTF-8
  // Other spellings the library also accepts. The Spanish test leaves it empty; the English one
  // fills it for irregular verbs.
  std::set<std::string> variantes;
};

class GeneradorIndependiente : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the tool or its data the tests are skipped instead of failing, since there is
    // nothing to compare with.
    if (std::system("command -v lt-proc > /dev/null 2>&1") != 0 || !fs::exists(kDatosApertium)) {
      GTEST_SKIP() << "lt-proc or apertium-eng-spa is not installed (scripts/install-deps installs them)";
    }
    for (const std::string& linea : pruebas::Partir(pruebas::LeerArchivoDePrueba("diferencias-apertium.tsv"), '\n')) {
      if (linea.empty() || linea[0] == '#') continue;
      // Whole lines are stored and later matched exactly, so a reviewed difference stops counting
      // as soon as either side's form changes.
      revisadas_.insert(linea);
    }
  }

  // Compares and collects the differences not reviewed.
  void Comparar(const std::string& idioma, const std::string& analizador, const std::string& generador,
                std::vector<Consulta> consultas, const std::map<std::string, std::string>& etiquetas) {
    // The category of each lemma, as its infinitive analyses.
    std::set<std::string> lemas;
    for (const Consulta& c : consultas) lemas.insert(c.lema);
    // The set removes repeated lemmas; the vector gives each an index that matches its line in the
    // analyser's output.
    std::vector<std::string> lista(lemas.begin(), lemas.end());
    std::vector<std::string> analisis = LtProc("'" + std::string(kDatosApertium) + "/" + analizador + "'", lista);
    ASSERT_GE(analisis.size(), lista.size());
    std::map<std::string, std::string> categoria;
    for (size_t i = 0; i < lista.size(); ++i) {
      // A line looks like "^cantar/cantar<vblex><inf>$", and splitting at the slash leaves one
      // reading per piece.
      for (const std::string& a : pruebas::Partir(analisis[i], '/')) {
        std::string inicio = lista[i] + "<";
        // The infinitive tag is required so that a noun with the same spelling, such as "poder",
        // does not supply the category.
        if (a.starts_with(inicio) && a.find("<inf>") != std::string::npos) {
          // For "cantar<vblex><inf>" the prefix "cantar<" is 7 long and the first ">" is at 12, so
          // 5 characters are taken: "vblex".
          categoria[lista[i]] = a.substr(inicio.size(), a.find('>') - inicio.size());
          break;
        }
      }
    }
    std::vector<Consulta> conocidas;
    std::vector<std::string> unidades;
    for (Consulta& c : consultas) {
      auto it = categoria.find(c.lema);
      // Verbs the analyser does not know and persons without a form, such as gaps in defective
      // verbs, are left out instead of counting as differences.
      if (it == categoria.end() || c.nuestra.empty()) continue;
      // Builds a generation request such as "^cantar<vblex><pri><p1><sg>$". It must come before
      // the move below, which empties c. A label absent from etiquetas makes at() throw.
      unidades.push_back("^" + c.lema + "<" + it->second + ">" + etiquetas.at(c.etiqueta) + "$");
      // Pushed in step with unidades, so index i means the same form in both lists and in the
      // generator's output.
      conocidas.push_back(std::move(c));
    }
    std::vector<std::string> formas = LtProc("-g '" + std::string(kDatosApertium) + "/" + generador + "'", unidades);
    ASSERT_GE(formas.size(), unidades.size());
    int comparadas = 0;
    for (size_t i = 0; i < conocidas.size(); ++i) {
      const std::string& suya = formas[i];
      if (suya.empty() || suya[0] == '#') continue;  // a form it cannot make
      ++comparadas;
      std::set<std::string> nuestras = conocidas[i].variantes;
      nuestras.insert(conocidas[i].nuestra);
      bool coincide = false;
      // The generator may offer several forms separated by slashes; one match with the library's
      // form or its variants is enough.
      for (const std::string& s : pruebas::Partir(suya, '/')) coincide = coincide || nuestras.contains(s);
      if (coincide) continue;
      // Language, lemma, label, generator's form and library's form, separated by tabs. This is
      // also the format of the reviewed list, so the order of the fields must not change on one
      // side alone.
      std::string linea = idioma + "\t" + conocidas[i].lema + "\t" + conocidas[i].etiqueta + "\t" + suya + "\t" +
                          conocidas[i].nuestra;
      if (!revisadas_.contains(linea)) nuevas_.push_back(linea);
    }
    // Guards against an empty success: if the analyser stopped recognizing the verbs, no
    // differences would be found and the test would otherwise pass.
    EXPECT_GT(comparadas, 1000) << idioma;
  }

  void Informar() {
    if (const char* archivo = std::getenv("FORMBANK32_DIFERENCIAS")) {
      // Appends, because the Spanish and the English test both write to the same file. Repeated
      // runs therefore accumulate unless the file is removed.
      std::ofstream f(archivo, std::ios::app);
      for (const std::string& l : nuevas_) f << l << "\n";
    }
    std::string muestra;
    // The message shows at most 40 differences, though the count in it is complete.
    for (size_t i = 0; i < nuevas_.size() && i < 40; ++i) muestra += nuevas_[i] + "\n";
    EXPECT_TRUE(nuevas_.empty()) << nuevas_.size() << " differences not in the reviewed list:\n" << muestra;
  }

  std::set<std::string> revisadas_;
  std::vector<std::string> nuevas_;
};

TEST_F(GeneradorIndependiente, SpanishVerbsOfTheDictionaries) {
  ConjugadorEspanol c(Tablas());
  // The set merges the verbs of three sources. An infinitive found with two classes stays as two
  // entries and is checked under each.
  std::set<std::pair<std::string, int>> verbos;  // UTF-8 infinitive without "se", class
  for (const auto& [id, verbo] : VerbosDelDiccionario("spanish.tsv", "Numero")) {
    const auto& [palabra, numero] = verbo;
    std::string inf = Utf8ToCp1252(palabra);
    // "irse" has just the 4 characters needed and becomes "ir". Cutting happens in the single-byte
    // encoding, before the text goes back to UTF-8.
    if (inf.size() >= 4 && inf.ends_with("se")) inf.resize(inf.size() - 2);
    verbos.emplace(Cp1252ToUtf8(inf), numero.empty() ? 0 : std::atoi(numero.c_str()));
  }
  EXPECT_GT(verbos.size(), 2000u);
  pruebas::DiccionarioDePrueba dic;
  // Positions start at 1 and the first failed read marks the end, so entries of other kinds must
  // be skipped with continue, not break.
  for (std::int32_t pos = 1;; ++pos) {
    TRegistroPalabra r;
    if (!dic.Leer(false, pos, r)) break;
    std::string inf = r.Palabra;
    if (r.ParteDeLaOracion != kParteVerbo) continue;
    if (inf.size() >= 4 && inf.ends_with("se")) inf.resize(inf.size() - 2);
    verbos.emplace(Cp1252ToUtf8(inf), r.Numero);
  }
  for (const auto& [verbo, clase] : Tablas().ClasesDeVerbos()) verbos.emplace(Cp1252ToUtf8(verbo), clase);

  // Indexed by the library's tense number. Tense 9 has no entry here and is named "imp" in the
  // loop; tense 8 is not compared.
  const char* tiempos[] = {"", "pri", "pii", "ifi", "fti", "cni", "prs", "pis"};
  const char* personas[] = {"", "p1 sg", "p2 sg", "p3 sg", "p1 pl", "p2 pl", "p3 pl"};
  std::map<std::string, std::string> etiquetas{{"pp m sg", "<pp><m><sg>"}, {"ger", "<ger>"}};
  std::vector<Consulta> consultas;
  for (const auto& [verbo, clase] : verbos) {
    ParadigmaEspanol p = c.Conjugar(Utf8ToCp1252(verbo), clase);
    if (!p.valido) continue;
    for (int t = 1; t <= 9; ++t) {
      if (t == 8) continue;  // the generator writes the -ra form only
      for (int q = 1; q <= 6; ++q) {
        // The imperative has no first person singular.
        if (t == 9 && q == 1) continue;
        std::string etiqueta = std::string(t == 9 ? "imp" : tiempos[t]) + " " + personas[q];
        std::vector<std::string> partes = pruebas::Partir(personas[q], ' ');
        // The readable label "pri p1 sg" becomes the tags "<pri><p1><sg>". The same few labels are
        // rewritten for each verb with the same value.
        etiquetas[etiqueta] = "<" + std::string(t == 9 ? "imp" : tiempos[t]) + "><" + partes[0] + "><" + partes[1] + ">";
        consultas.push_back({verbo, etiqueta, Cp1252ToUtf8(p.simples[t][q]), {}});
      }
    }
    consultas.push_back({verbo, "pp m sg", Cp1252ToUtf8(p.participio), {}});
    consultas.push_back({verbo, "ger", Cp1252ToUtf8(p.gerundio), {}});
  }
  // Apertium names its files by translation direction: Spanish is analysed by the one that
  // translates from it and generated by the one that translates into it. The English test uses the
  // opposite pair.
  Comparar("es", "spa-eng.automorf.bin", "eng-spa.autogen.bin", std::move(consultas), etiquetas);
  Informar();
}

TEST_F(GeneradorIndependiente, EnglishVerbsOfTheDictionaries) {
  ConjugadorIngles c(Tablas());
  std::set<std::pair<std::string, int>> verbos;  // base, code
  for (const auto& [id, verbo] : VerbosDelDiccionario("english.tsv", "RasgoIngles1")) {
    const auto& [palabra, codigo] = verbo;
    verbos.emplace(palabra, codigo.empty() ? 0 : std::atoi(codigo.c_str()));
  }
  EXPECT_GT(verbos.size(), 2000u);
  pruebas::DiccionarioDePrueba dic;
  for (std::int32_t pos = 1;; ++pos) {
    TRegistroPalabra r;
    if (!dic.Leer(true, pos, r)) break;
    // Phrasal entries are left out, matching what VerbosDeFuente does with the source files.
    if (r.ParteDeLaOracion == kParteVerbo && std::string_view(r.Palabra).find(' ') == std::string_view::npos) {
      verbos.emplace(r.Palabra, r.RasgoIngles1);
    }
  }
  // Only these four forms are checked; the remaining present persons of ordinary verbs repeat the
  // base.
  std::map<std::string, std::string> etiquetas{
      {"pri p3 sg", "<pri><p3><sg>"}, {"past", "<past>"}, {"pp", "<pp>"}, {"ger", "<ger>"}};
  std::vector<Consulta> consultas;
  for (const auto& [verbo, codigo] : verbos) {
    // Each entry with its own code: a regular verb that shares an irregular
    // verb's base (hang: hanged) carries 0 and is checked as regular.
    PartesInglesas p = c.Partes(verbo, codigo, false);
    if (!p.valido) continue;
    std::set<std::string> pasados, participios;
    // An irregular verb may have several pasts or participles, as "got" and "gotten". All of them
    // are accepted, so a different preferred form is not reported as a difference.
    if (p.irregular) {
      pasados.insert(p.irregular->pasados.begin(), p.irregular->pasados.end());
      participios.insert(p.irregular->participios.begin(), p.irregular->participios.end());
    }
    consultas.push_back({verbo, "pri p3 sg", p.tercera, {}});
    consultas.push_back({verbo, "past", p.pasado, pasados});
    consultas.push_back({verbo, "pp", p.participio, participios});
    consultas.push_back({verbo, "ger", p.gerundio, {}});
  }
  Comparar("en", "eng-spa.automorf.bin", "spa-eng.autogen.bin", std::move(consultas), etiquetas);
  Informar();
}

}  // namespace
}  // namespace parlino::formbank
