#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/CaracteresEspanoles.h"
#include "common/Cp1252.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream flujo(texto);
  for (std::string linea; std::getline(flujo, linea);) lineas.push_back(linea);
  return lineas;
}

// The fake engine gives a sentence's own text back, as the entry does for a
// sentence it gives up on, unless the table gives it a translation.
TEST(PlainLines, EveryInputLineGivesExactlyOneOutputLine) {
  struct Caso {
    std::string entrada;
    std::string traduccion;  // cp1252; empty: the source text comes back
    std::string salida;
  };
  const std::vector<Caso> casos = {
      {"The dog runs.", "El perro corre", "El perro corre."},
      {"", "", ""},
      {"Zorblax quux?", "", "Zorblax quux?"},
      {"   ", "", ""},
      {"I said\rno", "", "I said no"},
      {"One line", "Uno\ndos\r", "Uno dos "},
      {"Yes , sure!", "S\xED , claro", "S\u00ed, claro!"},
      {"Hello.\r", "Hola", "Hola."},
      {"Ni\u00f1o , ven:", "", "Ni\u00f1o, ven:"},
  };
  // A character outside cp1252 comes back in its place, and never closes
  // the sentence as a "?".
  const std::string fueraDeCp1252 = "before \U0001F600 after \uD55C\uAD6D\uC5B4";

  std::string entrada;
  std::vector<std::string> esperadas;
  int vacias = 0;
  for (int k = 0; k < 500; ++k) {
    const Caso c = k == 250 ? Caso{fueraDeCp1252, "", fueraDeCp1252}
                            : casos[static_cast<std::size_t>(k) % casos.size()];
    entrada += c.entrada + "\n";
    esperadas.push_back(c.salida);
    vacias += c.entrada.empty();
  }
  int llamadas = 0;
  std::istringstream in(entrada);
  std::ostringstream out;
  std::ostringstream errores;
  TraducirLineasPlanas(in, out, [&](const OracionDeEntrada& o) {
    ++llamadas;
    for (const Caso& c : casos) {
      if (!c.traduccion.empty() && LeerOracionDeLinea(c.entrada).texto == o.texto) {
        return c.traduccion;
      }
    }
    return o.texto;
  }, errores);

  const std::vector<std::string> salida = Lineas(out.str());
  ASSERT_EQ(salida.size(), 500u);
  for (std::size_t k = 0; k < salida.size(); ++k) {
    EXPECT_EQ(salida[k], esperadas[k]) << "line " << k + 1;
  }
  EXPECT_EQ(errores.str(), "");
  EXPECT_EQ(llamadas, 500 - vacias) << "an empty line never reaches the engine";
}

// A line is cut into phrases as a document is: each phrase goes to the
// engine with its closing sign, and the translations come back joined with
// the line's own signs and quotation marks, on one line. The fake engine
// opens each phrase with a capital and marks its end with "~".
TEST(PlainLines, ALineOfSeveralSentencesIsTranslatedPhraseByPhrase) {
  prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    std::string linea;
    std::string salida;
    std::vector<std::pair<std::string, char>> frases;  // UTF-8 text, closing sign
  };
  const std::vector<Caso> casos = {
      {"\u00c9l dijo: \u00abNo estamos haciendo nada. Llam\u00e9 ayer.\u00bb Luego se fue.",
       "\u00c9l dijo~: \u00abNo estamos haciendo nada~. Llam\u00e9 ayer~.\u00bb Luego se fue~.",
       {{"\u00c9l dijo", ':'}, {"No estamos haciendo nada", '.'}, {"Llam\u00e9 ayer", '.'}, {"Luego se fue", '.'}}},
      // The quote after the sign goes into the phrase, the sign after it.
      {"He said \"Yes, I can.\" Then he left.", "He said \"Yes, I can\"~. Then he left~.",
       {{"He said \"Yes, I can\"", '.'}, {"Then he left", '.'}}},
      // The line's last sign closes it even after a word the sentence-end
      // test takes for an abbreviation.
      {"\u00c9l va.", "\u00c9l va~.", {{"\u00c9l va", '.'}}},
      // No closing sign; a phrase in lower case after a colon stays so.
      {"Note: he left", "Note~: he left~", {{"Note", ':'}, {"he left", 0}}},
      // An opening quote alone, and a line of signs only, which goes to the
      // engine as it stands.
      {"\"Open", "\"Open~", {{"\"Open", 0}}},
      {"...", "...~", {{"...", 0}}},
  };
  for (const Caso& c : casos) {
    std::vector<std::pair<std::string, char>> frases;
    const std::string salida = LineaPlanaPorFrases(
        diccionario.Contexto(), 1, c.linea, [&](const OracionDeEntrada& o) {
          frases.emplace_back(Cp1252ToUtf8(o.texto), o.signo);
          std::string t = o.texto;
          t[0] = SpanishUpCase(t[0]);
          return t + "~";
        });
    EXPECT_EQ(salida, c.salida) << c.linea;
    EXPECT_EQ(frases, c.frases) << c.linea;
  }
}

// What a run of the program gave back.
struct Corrida {
  int codigo = -1;
  std::string salida;
  std::string errores;
};

// Runs translate_sentences with `argumentos` and `entrada` on its standard
// input, never through a shell.
Corrida Ejecutar(const std::vector<std::string>& argumentos, const std::string& entrada) {
  const fs::path carpeta = fs::temp_directory_path() / ("translate-test-" + std::to_string(getpid()));
  fs::create_directories(carpeta);
  const fs::path in = carpeta / "in", out = carpeta / "out", err = carpeta / "err";
  std::ofstream(in, std::ios::binary) << entrada;

  std::vector<std::string> todos = {PARLINO_TRANSLATE_SENTENCES};
  todos.insert(todos.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  for (std::string& a : todos) argv.push_back(a.data());
  argv.push_back(nullptr);

  Corrida r;
  const pid_t hijo = fork();
  if (hijo == 0) {
    const int fd0 = open(in.c_str(), O_RDONLY);
    const int fd1 = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fd2 = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd0 < 0 || fd1 < 0 || fd2 < 0 || dup2(fd0, 0) < 0 || dup2(fd1, 1) < 0 || dup2(fd2, 2) < 0) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int estado = 0;
  if (hijo > 0 && waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado)) {
    r.codigo = WEXITSTATUS(estado);
  }
  auto leer = [](const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
  };
  r.salida = leer(out);
  r.errores = leer(err);
  fs::remove_all(carpeta);
  return r;
}

// A dictionary whose verb file is not the one summary.dic keeps a checksum
// of still translates (one changed byte is enough to change the
// translation), and the standard error says which file is suspect.
TEST(TranslateSentences, ADamagedDictionaryIsReportedOnTheStandardError) {
  const fs::path copy = fs::temp_directory_path() / ("translate-damaged-" + std::to_string(getpid()));
  fs::create_directories(copy);
  for (const auto& entry : fs::directory_iterator(PARLINO_BUNDLED_DATABASE)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
  }
  const Corrida sana = Ejecutar({"--plain", copy.string()}, "The house is big.\n");
  EXPECT_EQ(sana.codigo, 0);
  EXPECT_EQ(sana.errores.find("does not match"), std::string::npos) << sana.errores;
  {
    std::fstream verbos(copy / "verbos.dic", std::ios::in | std::ios::out | std::ios::binary);
    verbos.seekg(100);
    const char byte = static_cast<char>(verbos.get());
    verbos.seekp(100);
    verbos.put(static_cast<char>(byte ^ 0x01));
  }
  const Corrida danada = Ejecutar({"--plain", copy.string()}, "The house is big.\n");
  fs::remove_all(copy);
  EXPECT_EQ(danada.codigo, 0);
  EXPECT_FALSE(danada.salida.empty());
  EXPECT_NE(danada.errores.find("verbos.dic does not match the checksum summary.dic holds"), std::string::npos)
      << danada.errores;
}

// Stopped from outside while it waits for input, the program still removes
// its temporary user folder, and ends by the signal that stopped it.
TEST(TranslateSentences, AStopFromOutsideRemovesTheTemporaryFolder) {
  const fs::path temporal = fs::temp_directory_path() / ("translate-stop-" + std::to_string(getpid()));
  fs::create_directories(temporal);
  for (const int senal : {SIGTERM, SIGINT}) {
    int entrada[2];
    ASSERT_EQ(pipe(entrada), 0);
    std::string programa = PARLINO_TRANSLATE_SENTENCES, base = PARLINO_BUNDLED_DATABASE;
    char* argv[] = {programa.data(), base.data(), nullptr};
    std::string variable = "TMPDIR=" + temporal.string();
    std::vector<char*> entorno = {variable.data()};
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string_view(*e).substr(0, 7) != "TMPDIR=") entorno.push_back(*e);
    }
    entorno.push_back(nullptr);
    const pid_t hijo = fork();
    if (hijo == 0) {
      const int nulo = open("/dev/null", O_WRONLY);
      if (dup2(entrada[0], 0) < 0 || dup2(nulo, 1) < 0) _exit(127);
      close(entrada[1]);
      execve(argv[0], argv, entorno.data());
      _exit(127);
    }
    close(entrada[0]);
    ASSERT_GT(hijo, 0);
    const auto hay = [&] { return !fs::is_empty(temporal); };
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!hay() && std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(hay());  // the folder was made
    kill(hijo, senal);
    int estado = 0;
    pid_t fin = 0;
    while ((fin = waitpid(hijo, &estado, WNOHANG)) == 0 && std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fin == 0) {
      kill(hijo, SIGKILL);
      waitpid(hijo, &estado, 0);
      ADD_FAILURE() << "the program did not end";
    }
    close(entrada[1]);
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << senal;
    EXPECT_TRUE(fs::is_empty(temporal)) << senal;
  }
  fs::remove_all(temporal);
}

TEST(TranslateSentences, HelpGoesToStandardOutputAndABadArgumentFails) {
  const Corrida ayuda = Ejecutar({"--help"}, "");
  EXPECT_EQ(ayuda.codigo, 0);
  EXPECT_TRUE(ayuda.salida.starts_with("usage: translate_sentences")) << ayuda.salida;
  EXPECT_NE(ayuda.salida.find("--plain"), std::string::npos);
  EXPECT_EQ(ayuda.errores, "");

  const std::vector<std::vector<std::string>> malos = {
      {},
      {"--plain"},
      {"--bogus", PARLINO_BUNDLED_DATABASE},
      {PARLINO_BUNDLED_DATABASE, "--libraries"},
      {PARLINO_BUNDLED_DATABASE, "another-folder"},
  };
  for (const auto& argumentos : malos) {
    const Corrida r = Ejecutar(argumentos, "");
    EXPECT_EQ(r.codigo, 2) << testing::PrintToString(argumentos);
    EXPECT_EQ(r.salida, "");
    EXPECT_TRUE(r.errores.starts_with("usage: translate_sentences")) << r.errores;
  }
}

TEST(TranslateSentences, SensesPrintsTheLexicalAnalysisOfEachLine) {
  const Corrida r = Ejecutar({"--senses", PARLINO_BUNDLED_DATABASE}, "rock & roll\n");
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_NE(r.salida.find("> rock & roll"), std::string::npos) << r.salida;
  EXPECT_NE(r.salida.find("word 1 \"&&\""), std::string::npos) << r.salida;
  EXPECT_NE(r.salida.find("\"and\" sub"), std::string::npos) << r.salida;
  EXPECT_NE(r.salida.find("word list: 0 1 2"), std::string::npos) << r.salida;
}

// 500 lines in give 500 lines out in both directions over the bundled
// dictionary, whatever the lines hold.
TEST(TranslateSentences, PlainRoundTripsEveryLineInBothDirections) {
  std::string largo;
  for (int k = 0; k < 100; ++k) largo += "the dog runs to the house and ";
  const std::vector<std::string> ingles = {
      "The dog runs to the house.", "", "Where is the bank?", "Mr. Smith paid $5, (see page 3)!",
      "before \U0001F600 after.", largo, "a line\rwith a carriage return", "Zorblax.",
  };
  const std::vector<std::string> espanol = {
      "El perro corre a la casa.", "", "\u00bfD\u00f3nde est\u00e1 el banco?",
      "El se\u00f1or Smith pag\u00f3 5 $, (v\u00e9ase la p\u00e1gina 3)!",
      "antes \U0001F600 despu\u00e9s.", largo, "una l\u00ednea\rcon un retorno", "Zorblax.",
  };
  for (const bool espanolAIngles : {false, true}) {
    const std::vector<std::string>& fuente = espanolAIngles ? espanol : ingles;
    std::string entrada;
    for (int k = 0; k < 500; ++k) entrada += fuente[static_cast<std::size_t>(k) % fuente.size()] + "\n";
    std::vector<std::string> argumentos = {"--plain", PARLINO_BUNDLED_DATABASE};
    if (espanolAIngles) argumentos.insert(argumentos.begin(), "--spanish");

    const Corrida r = Ejecutar(argumentos, entrada);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> salida = Lineas(r.salida);
    ASSERT_EQ(salida.size(), 500u) << (espanolAIngles ? "Spanish" : "English");
    for (std::size_t k = 1; k < salida.size(); k += fuente.size()) {
      EXPECT_EQ(salida[k], "") << "an empty line stays empty, line " << k + 1;
    }
  }
}

// A line holding a NUL is refused by its number, never cut short, and the
// lines around it are translated; a word of characters outside cp1252 is
// one word that keeps them, not a closing question mark.
TEST(TranslateSentences, ANulLineIsRefusedAndCharactersOutsideCp1252KeepTheirPlace) {
  const std::string korean = "\uD55C\uAD6D\uC5B4";
  const std::string entrada = "The house is big " + korean + "\nthe" + std::string(1, '\0') +
                              "dog\nthe cat\n";
  const Corrida detalle = Ejecutar({PARLINO_BUNDLED_DATABASE}, entrada);
  EXPECT_EQ(detalle.codigo, 1);
  EXPECT_EQ(detalle.errores, "line 2: holds a NUL character; not translated\n");
  EXPECT_NE(detalle.salida.find("source:      The house is big " + korean + "\n"), std::string::npos)
      << detalle.salida;
  EXPECT_NE(detalle.salida.find("\"" + korean + "\""), std::string::npos) << "one token";
  EXPECT_EQ(detalle.salida.find("closing mark"), std::string::npos);
  EXPECT_NE(detalle.salida.find("> the cat\n"), std::string::npos);

  const Corrida plana = Ejecutar({"--plain", PARLINO_BUNDLED_DATABASE}, entrada);
  EXPECT_EQ(plana.codigo, 1);
  EXPECT_EQ(plana.errores, "line 2: holds a NUL character; not translated\n");
  const std::vector<std::string> lineas = Lineas(plana.salida);
  ASSERT_EQ(lineas.size(), 3u) << plana.salida;
  EXPECT_EQ(lineas[1], "") << "the refused line keeps its place";
}

}  // namespace
}  // namespace parlino
