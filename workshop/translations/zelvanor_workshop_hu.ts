<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>DrawingInputs</name>
    <message>
        <source>the design&apos;s texts are not a valid design</source>
        <translation>a terv szövegei nem adnak érvényes tervet</translation>
    </message>
    <message>
        <source>a builder&apos;s option is refused</source>
        <translation>egy készítési beállítás hibás</translation>
    </message>
    <message>
        <source>a bend of the route is refused</source>
        <translation>az útvonal egy hajlítása hibás</translation>
    </message>
</context>
<context>
    <name>EngineMessage</name>
    <message>
        <source>Csak számot adj meg!  Elképzelhető az is, hogy a tizedes pontokat tizedes vesszőkre kellene átírni vagy fordítva.</source>
        <translation>Csak számot adj meg!  Elképzelhető az is, hogy a tizedes pontokat tizedes vesszőkre kellene átírni vagy fordítva.</translation>
    </message>
    <message>
        <source>Túl nagy, vagy túl kis számot adtál meg valahol!</source>
        <translation>Túl nagy, vagy túl kis számot adtál meg valahol!</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Engine speed</source>
        <translation>Fordulatszám</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Exhaust open, crank angle</source>
        <translation>Főtengely elfordulás</translation>
    </message>
    <message>
        <source>°</source>
        <translation>fok</translation>
    </message>
    <message>
        <source>Wave speed</source>
        <translation>Gázsebesség</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Header diameter D1</source>
        <translation>Leömlő átmérő D1</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Belly diameter D3</source>
        <translation>Középrész átmérő D3</translation>
    </message>
    <message>
        <source>× D1</source>
        <translation>× D1</translation>
    </message>
    <message>
        <source>Tailpipe diameter D5</source>
        <translation>Kifolyócső átmérő D5</translation>
    </message>
    <message>
        <source>Header length L1</source>
        <translation>Leömlő hossz L1</translation>
    </message>
    <message>
        <source>Tailpipe length L5</source>
        <translation>Kifolyócső hossz L5</translation>
    </message>
    <message>
        <source>× D5</source>
        <translation>× D5</translation>
    </message>
    <message>
        <source>Diffuser half-angle</source>
        <translation>Diffúzor félkúpszög</translation>
    </message>
    <message>
        <source>Baffle cone half-angle</source>
        <translation>Konfúzor félkúpszög</translation>
    </message>
</context>
<context>
    <name>OptionField</name>
    <message>
        <source>inside of the first bend</source>
        <translation>az első hajlítás belső oldalán</translation>
    </message>
    <message>
        <source>outside of the first bend</source>
        <translation>az első hajlítás külső oldalán</translation>
    </message>
    <message>
        <source>a quarter turn from the inside</source>
        <translation>negyed fordulattal a belső oldaltól</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milliméter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>hüvelyk</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Tabloid (11 × 17 in)</source>
        <translation>Tabloid (11 × 17 hüvelyk)</translation>
    </message>
    <message>
        <source>Sheet thickness</source>
        <translation>Lemezvastagság</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>A thickness from 0 to 20 mm, such as 1.5</source>
        <translation>0 és 20 mm közötti vastagság, például 1,5</translation>
    </message>
    <message>
        <source>Seam width</source>
        <translation>Varratszélesség</translation>
    </message>
    <message>
        <source>A width from 0 to 50 mm; 0 for a butt weld</source>
        <translation>0 és 50 mm közötti szélesség; tompavarrathoz 0</translation>
    </message>
    <message>
        <source>Seam side</source>
        <translation>Varrat oldala</translation>
    </message>
    <message>
        <source>Rolling lines every</source>
        <translation>Hengerlési vonalak</translation>
    </message>
    <message>
        <source>°</source>
        <translation>fok</translation>
    </message>
    <message>
        <source>0 for none, or the degrees between two lines, from 1 to 180</source>
        <translation>0, ha nem kell, vagy két vonal közötti szög fokban, 1 és 180 között</translation>
    </message>
    <message>
        <source>Largest part (W×H)</source>
        <translation>Legnagyobb darab (Sz×M)</translation>
    </message>
    <message>
        <source>Width x height in mm, both above 0, such as 1250x2500; empty for no limit</source>
        <translation>Szélesség x magasság mm-ben, mindkettő 0 fölött, például 1250x2500; üresen nincs korlát</translation>
    </message>
    <message>
        <source>Stock sheet (W×H)</source>
        <translation>Táblalemez (Sz×M)</translation>
    </message>
    <message>
        <source>Width x height in mm, both above 0, such as 1250x2500; empty for no nesting</source>
        <translation>Szélesség x magasság mm-ben, mindkettő 0 fölött, például 1250x2500; üresen nincs elrendezés</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message>
        <source>Design name</source>
        <translation>Terv neve</translation>
    </message>
    <message>
        <source>One line of printable text, at most 80 characters</source>
        <translation>Egy sor nyomtatható szöveg, legfeljebb 80 karakter</translation>
    </message>
    <message>
        <source>Nesting gap</source>
        <translation>Elrendezési hézag</translation>
    </message>
    <message>
        <source>A width from 0 to 100 mm, for the cut and a clamp</source>
        <translation>Szélesség 0 és 100 mm között, a vágásnak és egy szorítónak</translation>
    </message>
    <message>
        <source>Nesting time</source>
        <translation>Az elrendezés ideje</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The seconds the nesting may take, above 0 and at most 3600</source>
        <translation>Az elrendezésre szánt másodpercek, 0 fölött és legfeljebb 3600</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>seam</source>
        <translation>varrat</translation>
    </message>
    <message>
        <source>circumference = %1</source>
        <translation>kerület = %1</translation>
    </message>
    <message>
        <source>length = %1</source>
        <translation>hossz = %1</translation>
    </message>
    <message>
        <source>inside Ø %1</source>
        <translation>belső Ø %1</translation>
    </message>
    <message>
        <source>inside Ø %1 to %2</source>
        <translation>belső Ø %1 – %2</translation>
    </message>
    <message>
        <source>, length %1</source>
        <translation>, hossz %1</translation>
    </message>
    <message>
        <source>, slant radii %1 and %2, sweep %3</source>
        <translation>, kiterítési sugarak %1 és %2, középponti szög %3</translation>
    </message>
    <message>
        <source>its first straight edge is green, the seam side teal, its wide end red, its narrow end blue</source>
        <translation>első egyenes éle zöld, a varrat oldala türkiz, széles vége piros, keskeny vége kék</translation>
    </message>
    <message>
        <source>its first straight edge is green, the seam side teal, arc a red, arc b blue</source>
        <translation>első egyenes éle zöld, a varrat oldala türkiz, az a ív piros, a b ív kék</translation>
    </message>
    <message>
        <source>its first side is green, the seam side teal, its port-side end blue, its far end red</source>
        <translation>első oldala zöld, a varrat oldala türkiz, a kipufogónyílás felőli vége kék, a túlsó vége piros</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <source>Outline: %1.</source>
        <translation>Körvonal: %1.</translation>
    </message>
    <message>
        <source>Inputs: %1</source>
        <translation>Adatok: %1</translation>
    </message>
    <message>
        <source>joint %1, meets %2</source>
        <translation>%1. illesztés, csatlakozik: %2</translation>
    </message>
    <message>
        <source>square joint, meets %1</source>
        <translation>derékszögű illesztés, csatlakozik: %1</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>a kipufogónyílás</translation>
    </message>
    <message>
        <source>the open end</source>
        <translation>a nyitott vég</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>%1: %2, too large to print</source>
        <translation>%1: %2, túl nagy a nyomtatáshoz</translation>
    </message>
    <message>
        <source>%1: %2, on one page</source>
        <translation>%1: %2, egy oldalon</translation>
    </message>
    <message>
        <source>%1: %2, map and %3</source>
        <translation>%1: %2, térkép és %3</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>lap</translation>
    </message>
    <message>
        <source>tiles</source>
        <translation>lap</translation>
    </message>
    <message>
        <source>%1: cut list</source>
        <translation>%1: vágási lista</translation>
    </message>
    <message>
        <source>%1: %2, nested</source>
        <translation>%1: %2, a darabok elrendezésével</translation>
    </message>
    <message>
        <source>stock sheet</source>
        <translation>táblalemez</translation>
    </message>
    <message>
        <source>stock sheets</source>
        <translation>táblalemez</translation>
    </message>
    <message>
        <source>true scale 1:1</source>
        <translation>valódi méret 1:1</translation>
    </message>
    <message>
        <source>whole pattern on this page</source>
        <translation>a teljes minta ezen az oldalon</translation>
    </message>
    <message>
        <source>page row %1, column %2 (of %3 × %4)</source>
        <translation>oldal: %1. sor, %2. oszlop (%3 × %4 közül)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>next to %1</source>
        <translation>szomszédai: %1</translation>
    </message>
    <message>
        <source>not printed at true scale</source>
        <translation>nincs valódi méretben nyomtatva</translation>
    </message>
    <message>
        <source>map of its %1 (this page is not to scale)</source>
        <translation>%1 térképe (ez az oldal nem méretarányos)</translation>
    </message>
    <message>
        <source>true-scale page</source>
        <translation>valódi méretű oldal</translation>
    </message>
    <message>
        <source>true-scale pages</source>
        <translation>valódi méretű oldal</translation>
    </message>
    <message>
        <source>row</source>
        <translation>sor</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>sor</translation>
    </message>
    <message>
        <source>column</source>
        <translation>oszlop</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>oszlop</translation>
    </message>
    <message>
        <source>its cell is printed.</source>
        <translation>egyetlen cellája nyomtatásra kerül.</translation>
    </message>
    <message>
        <source>all %1 cells are printed.</source>
        <translation>mindegyik cella nyomtatásra kerül (%1 db).</translation>
    </message>
    <message>
        <source>only the 1 cell that the pattern reaches is printed.</source>
        <translation>csak a minta által érintett 1 cella kerül nyomtatásra.</translation>
    </message>
    <message>
        <source>only the %1 cells that the pattern reaches are printed.</source>
        <translation>csak a minta által érintett %1 cella kerül nyomtatásra.</translation>
    </message>
    <message>
        <source>Neighbouring pages share %1. Trim a page along its dashed join line, lay it over its neighbour so that the magenta crosses meet, and tape.</source>
        <translation>A szomszédos oldalak %1 szélességben fedik egymást. Vágd le az oldalt a szaggatott illesztővonala mentén, fektesd a szomszédjára úgy, hogy a bíbor keresztek egymásra essenek, és ragaszd össze.</translation>
    </message>
    <message>
        <source>Each cell shows the number of its page.</source>
        <translation>Minden cellában az oldalának száma áll.</translation>
    </message>
    <message>
        <source>Pages by cell (row,column):</source>
        <translation>Oldalak cellánként (sor,oszlop):</translation>
    </message>
    <message>
        <source>%1,%2
p. %3</source>
        <translation>%1,%2
%3. o.</translation>
    </message>
    <message>
        <source>At true scale this pattern would need more than %1 pages of %2. Cut it from the DXF or the SVG sheet instead.</source>
        <translation>Valódi méretben ez a minta %1 %2 méretű oldalnál többet igényelne. Vágd ki inkább a DXF-ből vagy az SVG lapról.</translation>
    </message>
    <message>
        <source>r%1 c%2</source>
        <translation>s%1 o%2</translation>
    </message>
    <message>
        <source>Both bars must measure 100 mm, across and along the page.
If they do not, print again at actual size (100 %).</source>
        <translation>Mindkét vonalzónak 100 mm-esnek kell lennie, az oldal szélességében és hosszában is.
Ha nem annyi, nyomtasd újra tényleges méretben (100 %).</translation>
    </message>
    <message>
        <source>Port-side end (%1): %2; far end (%3): %4. The printed face is the outside.</source>
        <translation>A kipufogónyílás felőli vég (%1): %2; a túlsó vég (%3): %4. A nyomtatott oldal a külső.</translation>
    </message>
    <message>
        <source>Grid of %1 and %2; </source>
        <translation>Rács: %1 és %2; </translation>
    </message>
    <message>
        <source>On paper the pattern is turned by %1°; %2.</source>
        <translation>A minta a papíron %1°-kal el van forgatva; %2.</translation>
    </message>
    <message>
        <source>H</source>
        <comment>tag of the header&apos;s segments</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>D</source>
        <comment>tag of the diffuser&apos;s segments</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>B</source>
        <comment>tag of the belly&apos;s segments</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>K</source>
        <comment>tag of the baffle cone&apos;s segments</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>T</source>
        <comment>tag of the tailpipe&apos;s segments</comment>
        <translation>Kf</translation>
    </message>
    <message>
        <source>header</source>
        <translation>leömlőcső</translation>
    </message>
    <message>
        <source>diffuser</source>
        <translation>diffúzor</translation>
    </message>
    <message>
        <source>belly</source>
        <translation>középrész</translation>
    </message>
    <message>
        <source>konfuzor</source>
        <translation>konfúzor</translation>
    </message>
    <message>
        <source>tailpipe</source>
        <translation>kifolyócső</translation>
    </message>
    <message>
        <source>%1 — expansion chamber — %2, scale 1:%3 — dimensions in %4</source>
        <translation>%1 — rezonátor — %2, méretarány 1:%3 — méretek %4</translation>
    </message>
    <message>
        <source>side view</source>
        <translation>oldalnézet</translation>
    </message>
    <message>
        <source>plan and elevation</source>
        <translation>felülnézet és oldalnézet</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>dimensions in …</comment>
        <translation>mm-ben</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>dimensions in …</comment>
        <translation>hüvelykben</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Engine speed (ford)</source>
        <translation>Fordulatszám (ford)</translation>
    </message>
    <message>
        <source>Exhaust open angle (szog)</source>
        <translation>Főtengely elfordulás (szog)</translation>
    </message>
    <message>
        <source>Wave velocity (seb)</source>
        <translation>Gázsebesség (seb)</translation>
    </message>
    <message>
        <source>D1 (d1)</source>
        <translation>D1 (d1)</translation>
    </message>
    <message>
        <source>D3 = D1 × (d3)</source>
        <translation>D3 = D1 × (d3)</translation>
    </message>
    <message>
        <source>D5 = D1 × (d5)</source>
        <translation>D5 = D1 × (d5)</translation>
    </message>
    <message>
        <source>L1 = D1 × (l1)</source>
        <translation>L1 = D1 × (l1)</translation>
    </message>
    <message>
        <source>L5 = D5 × (l5)</source>
        <translation>L5 = D5 × (l5)</translation>
    </message>
    <message>
        <source>Diffuser half-cone (dsz)</source>
        <translation>Diffúzor félkúpszög (dsz)</translation>
    </message>
    <message>
        <source>Konfuzor half-cone (ksz)</source>
        <translation>Konfúzor félkúpszög (ksz)</translation>
    </message>
    <message>
        <source>Chamber, %1</source>
        <translation>Rezonátor, %1</translation>
    </message>
    <message>
        <source>Cone patterns</source>
        <translation>Kúpok kiterítése</translation>
    </message>
    <message>
        <source>Cone patterns, inside</source>
        <translation>Kúpok kiterítése, belső</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… és még %1</translation>
    </message>
    <message>
        <source>a seam allowance of %1 along each part&apos;s seam edge (bend line dashed)</source>
        <translation>%1 varratráhagyás minden darab varratélén (a hajtásvonal szaggatott)</translation>
    </message>
    <message>
        <source>no seam allowance (a butt weld)</source>
        <translation>varratráhagyás nélkül (tompavarrat)</translation>
    </message>
    <message>
        <source>rolling lines every %1°</source>
        <translation>hengerlési vonalak %1°-onként</translation>
    </message>
    <message>
        <source>no rolling lines</source>
        <translation>hengerlési vonalak nélkül</translation>
    </message>
    <message>
        <source>Sheet thickness %1, %2; etch marks in amber: match marks at the quarter points of each end, centre marks, %3.</source>
        <translation>Lemezvastagság %1, %2; a karcolt jelek borostyánszínűek: illesztőjelek minden vég negyedpontjain, középjelek, %3.</translation>
    </message>
    <message>
        <source>Diameters are inside (gas side). Each part is developed on the sheet&apos;s mid-surface: a cylinder at D + s, a cone of half-angle α at D + s/cos α at each end (sweep unchanged).</source>
        <translation>Az átmérők belső méretek (a gáz felől). Minden darab a lemez középfelületén van kiterítve: a henger D + s átmérővel, az α félkúpszögű kúp mindkét végén D + s/cos α átmérővel (a középponti szög változatlan).</translation>
    </message>
    <message>
        <source>The parts on the following pages are at true scale; check both 100 mm bars on each of them before cutting.</source>
        <translation>A következő oldalakon a darabok valódi méretűek; vágás előtt mindegyiken ellenőrizd mindkét 100 mm-es vonalzót.</translation>
    </message>
    <message>
        <source>Lr = %1 (from the port to the middle of the konfuzor)</source>
        <translation>Lr = %1 (a kipufogónyílástól a konfúzor közepéig)</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Felülnézet</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Oldalnézet</translation>
    </message>
    <message>
        <source>, roll %1</source>
        <translation>, elfordítás %1</translation>
    </message>
    <message>
        <source>Joints along the centreline</source>
        <translation>Illesztések a középvonal mentén</translation>
    </message>
    <message>
        <source>%1:  %2 from the port, %3</source>
        <translation>%1:  %2 a kipufogónyílástól, %3</translation>
    </message>
    <message>
        <source>Segments from the port</source>
        <translation>Szakaszok a kipufogónyílástól</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 = %2 2/2, and so on</source>
        <translation>%1 = %2 2/2, és így tovább</translation>
    </message>
    <message>
        <source>L3 is negative (%1): the two cones overlap,</source>
        <translation>Az L3 negatív (%1): a két kúp egymásba ér,</translation>
    </message>
    <message>
        <source>and this chamber cannot be built as calculated.</source>
        <translation>így ez a rezonátor a számított módon nem építhető meg.</translation>
    </message>
    <message>
        <source>cut list</source>
        <translation>vágási lista</translation>
    </message>
    <message>
        <source> (page %1 of %2)</source>
        <translation> (%1. oldal, összesen %2)</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Darab</translation>
    </message>
    <message>
        <source>Flat size (bounding box)</source>
        <translation>Kiterített méret (befoglaló téglalap)</translation>
    </message>
    <message>
        <source>Outline (cut)</source>
        <translation>Körvonal (vágás)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Total sheet area</source>
        <translation>Teljes lemezterület</translation>
    </message>
    <message>
        <source>Sheet thickness %1; each part developed on the sheet&apos;s mid-surface, its seam strip included.</source>
        <translation>Lemezvastagság %1; minden darab a lemez középfelületén kiterítve, a varratsávval együtt.</translation>
    </message>
    <message>
        <source>stock sheet %1 of %2</source>
        <translation>%1. táblalemez, összesen %2</translation>
    </message>
    <message>
        <source>scale 1:%1</source>
        <translation>méretarány 1:%1</translation>
    </message>
    <message>
        <source>Drawn to scale 1:%1, not for cutting: each part turned and placed as the nesting lays it out, its name in its middle. Cut the parts from the DXF.</source>
        <translation>1:%1 méretarányban rajzolva, nem vágáshoz: minden darab úgy elforgatva és elhelyezve, ahogy az elrendezés kiadja, a közepén a nevével. A darabokat a DXF-ből vágd ki.</translation>
    </message>
</context>
<context>
    <name>PartName</name>
    <message>
        <source>Header</source>
        <translation>Leömlőcső</translation>
    </message>
    <message>
        <source>Diffuser</source>
        <translation>Diffúzor</translation>
    </message>
    <message>
        <source>Belly</source>
        <translation>Hengeres középrész</translation>
    </message>
    <message>
        <source>Baffle cone</source>
        <translation>Konfúzor</translation>
    </message>
    <message>
        <source>Tailpipe</source>
        <translation>Kifolyócső</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
</context>
<context>
    <name>PlotText</name>
    <message>
        <source>Engine speed ford (1/min)</source>
        <translation>Fordulatszám ford (1/min)</translation>
    </message>
    <message>
        <source>Exhaust open angle szog (°)</source>
        <translation>Főtengely elfordulás szog (°)</translation>
    </message>
    <message>
        <source>Wave velocity seb (m/s)</source>
        <translation>Gázsebesség seb (m/s)</translation>
    </message>
    <message>
        <source>Header diameter D1, d1 (mm)</source>
        <translation>Leömlő átmérő D1, d1 (mm)</translation>
    </message>
    <message>
        <source>Belly factor d3 (D3 = D1 × d3)</source>
        <translation>Középrész szorzója d3 (D3 = D1 × d3)</translation>
    </message>
    <message>
        <source>Tailpipe factor d5 (D5 = D1 × d5)</source>
        <translation>Kifolyócső szorzója d5 (D5 = D1 × d5)</translation>
    </message>
    <message>
        <source>Header length factor l1 (L1 = D1 × l1)</source>
        <translation>Leömlő hossz szorzója l1 (L1 = D1 × l1)</translation>
    </message>
    <message>
        <source>Tailpipe length factor l5 (L5 = D5 × l5)</source>
        <translation>Kifolyócső hossz szorzója l5 (L5 = D5 × l5)</translation>
    </message>
    <message>
        <source>Diffuser half-cone dsz (°)</source>
        <translation>Diffúzor félkúpszög dsz (°)</translation>
    </message>
    <message>
        <source>Konfuzor half-cone ksz (°)</source>
        <translation>Konfúzor félkúpszög ksz (°)</translation>
    </message>
    <message>
        <source>Exhaust gas temperature egt (°C)</source>
        <translation>Kipufogógáz-hőmérséklet egt (°C)</translation>
    </message>
    <message>
        <source>Expansion chamber: %1 against %2</source>
        <translation>Rezonátor: %1, %2 függvényében</translation>
    </message>
    <message>
        <source>Expansion chamber: %1 against %2 for each %3</source>
        <translation>Rezonátor: %1, %2 függvényében, minden %3 értékre</translation>
    </message>
    <message>
        <source>Expansion chamber: %1 over %2 and %3</source>
        <translation>Rezonátor: %1, %2 és %3 szerint</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Szög (°)</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Hossz (mm)</translation>
    </message>
    <message>
        <source>Given design: %1</source>
        <translation>Megadott terv: %1</translation>
    </message>
    <message>
        <source>Fixed inputs: %1</source>
        <translation>Rögzített adatok: %1</translation>
    </message>
    <message>
        <source>No valid result (message or fault)</source>
        <translation>Nincs érvényes eredmény (üzenet vagy hiba)</translation>
    </message>
    <message>
        <source>Negative belly length (L3 &lt; 0)</source>
        <translation>Negatív középrész-hossz (L3 &lt; 0)</translation>
    </message>
    <message>
        <source>No design of this sweep has valid results: nothing to plot</source>
        <translation>A végigfuttatás egyetlen tervének sincs érvényes eredménye: nincs mit ábrázolni</translation>
    </message>
    <message>
        <source>No design of this sweep has valid results: nothing to map</source>
        <translation>A végigfuttatás egyetlen tervének sincs érvényes eredménye: nincs miből térképet rajzolni</translation>
    </message>
    <message>
        <source>Exhaust pulse at %1/min, Lr = %2 mm</source>
        <translation>Kipufogó-nyomáshullám %1/min fordulatszámon, Lr = %2 mm</translation>
    </message>
    <message>
        <source>Crank angle after top centre (degrees)</source>
        <translation>Főtengelyszög a felső holtpont után (fok)</translation>
    </message>
    <message>
        <source>Pressure (kPa, absolute)</source>
        <translation>Nyomás (kPa, abszolút)</translation>
    </message>
    <message>
        <source>at the port</source>
        <translation>a kipufogócsatornánál</translation>
    </message>
    <message>
        <source>in the middle of the belly</source>
        <translation>a középrész közepén</translation>
    </message>
    <message>
        <source>port opens</source>
        <translation>a kipufogócsatorna nyit</translation>
    </message>
    <message>
        <source>port closes</source>
        <translation>a kipufogócsatorna zár</translation>
    </message>
    <message>
        <source>return after 2 Lr / seb</source>
        <translation>visszaérés 2 Lr / seb után</translation>
    </message>
    <message>
        <source>return after 2 Lr / simulated mean c</source>
        <translation>visszaérés 2 Lr / szimulált átlagos c után</translation>
    </message>
    <message>
        <source>Pressure along the chamber at %1/min</source>
        <translation>Nyomás a rezonátor mentén %1/min fordulatszámon</translation>
    </message>
    <message>
        <source>Position from the port (mm)</source>
        <translation>Távolság a kipufogócsatornától (mm)</translation>
    </message>
</context>
<context>
    <name>PrintArea</name>
    <message>
        <source>The printer&apos;s paper (%1 × %2 mm) is smaller than the design&apos;s %3 (%4 × %5 mm): the pages would print cut off. Choose %3 paper in the print dialog.</source>
        <translation>A nyomtató papírja (%1 × %2 mm) kisebb a terv %3 papírjánál (%4 × %5 mm): az oldalak levágva nyomtatódnának. Válassz %3 papírt a nyomtatási ablakban.</translation>
    </message>
    <message>
        <source>The printer leaves %1 mm of the paper&apos;s edge unprinted, and the pages draw up to %2 mm from it: the edges of the drawings and of the 100 mm calibration bars would be lost. Choose a printer or a borderless setting that prints within %2 mm of the edge.</source>
        <translation>A nyomtató a papír szélén %1 mm-t üresen hagy, az oldalak pedig a széltől %2 mm-ig rajzolnak: a rajzok és a 100 mm-es ellenőrző vonalzók széle elveszne. Válassz olyan nyomtatót vagy szegély nélküli beállítást, amely a széltől %2 mm-en belül is nyomtat.</translation>
    </message>
</context>
<context>
    <name>WaveNote</name>
    <message>
        <source>The transfer ports are not modelled: the cylinder only blows down into the pipe and takes back what the pipe returns.</source>
        <translation>Az átömlőcsatornák nincsenek a modellben: a henger csak kifúj a csőbe, és visszaveszi, amit a cső visszaad.</translation>
    </message>
    <message>
        <source>Periodic after %1 cycles (the port&apos;s pressure repeats within %2 % of its peak).</source>
        <translation>Periodikus %1 ciklus után (a kipufogócsatorna nyomása a csúcsának %2 %-án belül ismétlődik).</translation>
    </message>
    <message>
        <source>Not settled: after %1 cycles the port&apos;s pressure still moves by %2 % of its peak in a cycle.</source>
        <translation>Nem állandósult: %1 ciklus után a kipufogócsatorna nyomása egy ciklus alatt még a csúcsának %2 %-ával változik.</translation>
    </message>
    <message>
        <source>Simulated mean sound speed in the chamber %1 m/s beside seb = %2 m/s.</source>
        <translation>A szimulált átlagos hangsebesség a rezonátorban %1 m/s, a seb = %2 m/s mellett.</translation>
    </message>
    <message>
        <source>Port open %1 to %2 degrees after top centre; Lr = %3 mm.</source>
        <translation>A kipufogócsatorna nyitva FHP után %1 és %2 fok között; Lr = %3 mm.</translation>
    </message>
    <message>
        <source>Port pressure at closing %1 kPa, lowest while open %2 kPa.</source>
        <translation>A kipufogócsatorna nyomása záráskor %1 kPa, a legkisebb nyitva tartás alatt %2 kPa.</translation>
    </message>
    <message>
        <source>Plugging pulse at the port at %1 degrees after top centre: %2 degrees from port closing (%3 ms).</source>
        <translation>A visszatömő hullám a kipufogócsatornánál FHP után %1 fokban: a zárástól %2 fok (%3 ms).</translation>
    </message>
    <message>
        <source>Lr implies the return at %1 degrees with seb, at %2 degrees with the simulated mean sound speed.</source>
        <translation>Az Lr szerint a hullám a seb-bel FHP után %1 fokban, a szimulált átlagos hangsebességgel %2 fokban tér vissza.</translation>
    </message>
</context>
<context>
    <name>zelvanor::TChamberView</name>
    <message>
        <source>Chamber drawing</source>
        <translation>A rezonátor rajza</translation>
    </message>
    <message>
        <source>There is no design to draw yet.</source>
        <translation>Még nincs megrajzolható terv.</translation>
    </message>
    <message>
        <source>The chamber cannot be drawn: %1</source>
        <translation>A rezonátor nem rajzolható meg: %1</translation>
    </message>
</context>
<context>
    <name>zelvanor::TDesignDock</name>
    <message>
        <source>%1: unit</source>
        <translation>%1: mértékegység</translation>
    </message>
    <message>
        <source>%1: range</source>
        <translation>%1: tartomány</translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation>%1: üzenet</translation>
    </message>
    <message>
        <source>%1 … D3 − %1</source>
        <translation>%1 … D3 − %1</translation>
    </message>
    <message>
        <source>%1 … %2</source>
        <translation>%1 … %2</translation>
    </message>
</context>
<context>
    <name>zelvanor::TExploreTable</name>
    <message>
        <source>valid</source>
        <translation>érvényes</translation>
    </message>
    <message>
        <source>message</source>
        <translation>üzenet</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>hiba</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
</context>
<context>
    <name>zelvanor::TExploreView</name>
    <message>
        <source>Sweep</source>
        <translation>Végigfuttatás</translation>
    </message>
    <message>
        <source>First input</source>
        <translation>Első bemenet</translation>
    </message>
    <message>
        <source>Second input</source>
        <translation>Második bemenet</translation>
    </message>
    <message>
        <source>Grid of two inputs</source>
        <translation>Két bemenet rácsa</translation>
    </message>
    <message>
        <source>%1: input</source>
        <translation>%1: bemenet</translation>
    </message>
    <message>
        <source>from</source>
        <translation>ettől</translation>
    </message>
    <message>
        <source>to</source>
        <translation>eddig</translation>
    </message>
    <message>
        <source>step</source>
        <translation>lépés</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation>%1: üzenet</translation>
    </message>
    <message>
        <source>Draw a grid as a map of one result</source>
        <translation>A rács egy eredmény térképeként</translation>
    </message>
    <message>
        <source>Map of the grid</source>
        <translation>A rács térképe</translation>
    </message>
    <message>
        <source>Results to show</source>
        <translation>Megmutatott eredmények</translation>
    </message>
    <message>
        <source>&amp;Sweep</source>
        <translation>&amp;Végigfuttatás</translation>
    </message>
    <message>
        <source>Export p&amp;lot…</source>
        <translation>&amp;Grafikon exportja…</translation>
    </message>
    <message>
        <source>Export the plot or the values</source>
        <translation>A grafikon vagy az értékek exportja</translation>
    </message>
    <message>
        <source>Sweep: message</source>
        <translation>Végigfuttatás: üzenet</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Megoldás</translation>
    </message>
    <message>
        <source>Input to find</source>
        <translation>Keresett bemenet</translation>
    </message>
    <message>
        <source>Result to meet</source>
        <translation>Elérendő eredmény</translation>
    </message>
    <message>
        <source>Target value</source>
        <translation>Célérték</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>Solve: answer</source>
        <translation>Megoldás: válasz</translation>
    </message>
    <message>
        <source>Plot state</source>
        <translation>A grafikon állapota</translation>
    </message>
    <message>
        <source>Plot of the sweep</source>
        <translation>A végigfuttatás grafikonja</translation>
    </message>
    <message>
        <source>Choose the inputs to sweep and press Sweep.</source>
        <translation>Válaszd ki a végigfuttatott bemeneteket, és nyomd meg a Végigfuttatás gombot.</translation>
    </message>
    <message>
        <source>Values of the sweep</source>
        <translation>A végigfuttatás értékei</translation>
    </message>
    <message>
        <source>Stale: the plot and the table show the last sweep that ran.</source>
        <translation>Elavult: a grafikon és a táblázat az utolsó lefutott végigfuttatást mutatja.</translation>
    </message>
    <message>
        <source>Nothing to export: no sweep has run yet.</source>
        <translation>Nincs mit exportálni: még nem futott végigfuttatás.</translation>
    </message>
    <message>
        <source>Export the sweep</source>
        <translation>A végigfuttatás exportja</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf);;Values (*.csv)</source>
        <translation>PNG kép (*.png);;SVG rajz (*.svg);;PDF (*.pdf);;Értékek (*.csv)</translation>
    </message>
    <message>
        <source>Diffuser %1</source>
        <translation>Diffúzor %1</translation>
    </message>
    <message>
        <source>Baffle cone %1</source>
        <translation>Konfúzor %1</translation>
    </message>
    <message>
        <source>A grid: sweep a second input too</source>
        <translation>Rács: egy második bemenet is</translation>
    </message>
    <message>
        <source>The first input is the outer one: a curve, or a row of the map, for each of its values.</source>
        <translation>Az első bemenet a külső: minden értékéhez egy görbe, vagy a térkép egy sora tartozik.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Leállítás</translation>
    </message>
    <message>
        <source>Stop the sweep</source>
        <translation>A végigfuttatás leállítása</translation>
    </message>
    <message>
        <source>Designs swept</source>
        <translation>Végigfuttatott tervek</translation>
    </message>
</context>
<context>
    <name>zelvanor::TOptionsDock</name>
    <message>
        <source>%1: unit</source>
        <translation>%1: mértékegység</translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation>%1: üzenet</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>nincs korlát</translation>
    </message>
    <message>
        <source>no nesting</source>
        <translation>nincs elrendezés</translation>
    </message>
</context>
<context>
    <name>zelvanor::TPagesView</name>
    <message>
        <source>Pages of the PDF</source>
        <translation>A PDF oldalai</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>A kiválasztott oldal</translation>
    </message>
    <message>
        <source>There is no design to draw yet.</source>
        <translation>Még nincs megrajzolható terv.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1. oldal</translation>
    </message>
</context>
<context>
    <name>zelvanor::TPartsView</name>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
    <message>
        <source>inside Ø %1 %3, length %2 %3</source>
        <translation>belső Ø %1 %3, hossz %2 %3</translation>
    </message>
    <message>
        <source>inside Ø %1 to %2 %4, length %3 %4, sweep %5°</source>
        <translation>belső Ø %1 – %2 %4, hossz %3 %4, középponti szög %5°</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Darabok</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Darab</translation>
    </message>
    <message>
        <source>Flat size</source>
        <translation>Kiterített méret</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Méretek</translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation>PDF oldalak</translation>
    </message>
    <message>
        <source>Flat pattern of the selected part</source>
        <translation>A kiválasztott darab kiterített rajza</translation>
    </message>
    <message>
        <source>There is no design to draw yet.</source>
        <translation>Még nincs megrajzolható terv.</translation>
    </message>
</context>
<context>
    <name>zelvanor::TResultsDock</name>
    <message>
        <source>L3 is negative: the diffuser and the konfuzor overlap and the belly has no length. Lengthen the chamber or change the cone angles.</source>
        <translation>L3 negatív: a diffúzor és a konfúzor egymásba ér, a középrésznek nincs hossza. Hosszabbítsd a rezonátort, vagy változtass a kúpszögeken.</translation>
    </message>
    <message>
        <source>Negative belly warning</source>
        <translation>Negatív középrész figyelmeztetés</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Egység</translation>
    </message>
    <message>
        <source>Diffuser %1</source>
        <translation>Diffúzor %1</translation>
    </message>
    <message>
        <source>Baffle cone %1</source>
        <translation>Konfúzor %1</translation>
    </message>
    <message>
        <source>°</source>
        <translation>fok</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>zelvanor::TRouteDock</name>
    <message>
        <source>&amp;Add bend</source>
        <translation>Hajlítás &amp;hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Remove bend</source>
        <translation>Hajlítás &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Paste route</source>
        <translation>Útvonal &amp;beillesztése</translation>
    </message>
    <message>
        <source>&amp;Load route file…</source>
        <translation>Útvonalfájl &amp;betöltése…</translation>
    </message>
    <message>
        <source>Bends of the route</source>
        <translation>Az útvonal hajlításai</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Hely (mm)</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Szög (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Elfordítás (fok)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Mozgatás &amp;fel</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Mozgatás &amp;le</translation>
    </message>
    <message>
        <source>Move the bend up</source>
        <translation>A hajlítás mozgatása felfelé</translation>
    </message>
    <message>
        <source>Move the bend down</source>
        <translation>A hajlítás mozgatása lefelé</translation>
    </message>
    <message>
        <source>Route: message</source>
        <translation>Útvonal: üzenet</translation>
    </message>
    <message>
        <source>Bend %1: %2</source>
        <translation>%1. hajlítás: %2</translation>
    </message>
</context>
<context>
    <name>zelvanor::TView3d</name>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation>A térbeli nézethez OpenGL kell, ez a kijelző nem nyújtja.</translation>
    </message>
    <message>
        <source>3-D view</source>
        <translation>Térbeli nézet</translation>
    </message>
    <message>
        <source>The 3-D view could not be made: %1</source>
        <translation>A térbeli nézet nem készült el: %1</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Kipufogónyílás</translation>
    </message>
    <message>
        <source>Tailpipe end</source>
        <translation>Kifolyócső vége</translation>
    </message>
    <message>
        <source>Drag: turn · right drag or Shift: move · wheel or +/-: zoom · Home: whole chamber</source>
        <translation>Húzás: forgatás · jobb gombos vagy Shift-húzás: eltolás · görgő vagy +/-: nagyítás · Home: az egész rezonátor</translation>
    </message>
</context>
<context>
    <name>zelvanor::TView3dTab</name>
    <message>
        <source>3-D view</source>
        <translation>Térbeli nézet</translation>
    </message>
    <message>
        <source>The 3-D view could not be loaded: %1</source>
        <translation>A térbeli nézet nem tölthető be: %1</translation>
    </message>
</context>
<context>
    <name>zelvanor::TWavesView</name>
    <message>
        <source>Bore (mm)</source>
        <translation>Furat (mm)</translation>
    </message>
    <message>
        <source>Stroke (mm)</source>
        <translation>Löket (mm)</translation>
    </message>
    <message>
        <source>Connecting rod, centre to centre (mm)</source>
        <translation>Hajtórúd, furattávolság (mm)</translation>
    </message>
    <message>
        <source>Exhaust port width (mm)</source>
        <translation>Kipufogócsatorna szélessége (mm)</translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <translation>Sűrítési viszony</translation>
    </message>
    <message>
        <source>Port discharge coefficient</source>
        <translation>A csatorna átfolyási tényezője</translation>
    </message>
    <message>
        <source>Cylinder pressure at release (bar)</source>
        <translation>Hengernyomás a nyitáskor (bar)</translation>
    </message>
    <message>
        <source>Cylinder gas temperature at release (°C)</source>
        <translation>Hengergáz hőmérséklete a nyitáskor (°C)</translation>
    </message>
    <message>
        <source>Ambient pressure (bar)</source>
        <translation>Környezeti nyomás (bar)</translation>
    </message>
    <message>
        <source>Ambient temperature (°C)</source>
        <translation>Környezeti hőmérséklet (°C)</translation>
    </message>
    <message>
        <source>Wall temperature (°C)</source>
        <translation>Falhőmérséklet (°C)</translation>
    </message>
    <message>
        <source>Solver cell length (mm)</source>
        <translation>A számítás cellahossza (mm)</translation>
    </message>
    <message>
        <source>Most revolutions simulated</source>
        <translation>Legfeljebb ennyi fordulat</translation>
    </message>
    <message>
        <source>Engine and solver</source>
        <translation>Motor és számítás</translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation>%1: üzenet</translation>
    </message>
    <message>
        <source>Leave out the wall friction</source>
        <translation>Falsúrlódás nélkül</translation>
    </message>
    <message>
        <source>Leave out the heat transfer to the wall</source>
        <translation>A falnak átadott hő nélkül</translation>
    </message>
    <message>
        <source>R&amp;un the simulation</source>
        <translation>A szimuláció &amp;indítása</translation>
    </message>
    <message>
        <source>Run the simulation</source>
        <translation>A szimuláció futtatása</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Leállítás</translation>
    </message>
    <message>
        <source>Cancel the simulation</source>
        <translation>A szimuláció leállítása</translation>
    </message>
    <message>
        <source>Simulation running</source>
        <translation>A szimuláció fut</translation>
    </message>
    <message>
        <source>Simulation state</source>
        <translation>A szimuláció állapota</translation>
    </message>
    <message>
        <source>Simulation: message</source>
        <translation>Szimuláció: üzenet</translation>
    </message>
    <message>
        <source>Sound speed</source>
        <translation>Hangsebesség</translation>
    </message>
    <message>
        <source>What the simulation found</source>
        <translation>A szimuláció eredménye</translation>
    </message>
    <message>
        <source>Pressure at the port and in the belly</source>
        <translation>Nyomás a csatornánál és a hasban</translation>
    </message>
    <message>
        <source>Press Run to simulate the exhaust pulse through the design at ford.</source>
        <translation>Az indítás gomb a kipufogó-nyomáshullámot szimulálja a terven, ford fordulatszámon.</translation>
    </message>
    <message>
        <source>Wave diagram</source>
        <translation>Hullámdiagram</translation>
    </message>
    <message>
        <source>Running: %1 s</source>
        <translation>Fut: %1 s</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Fut…</translation>
    </message>
    <message>
        <source>Cancelled; the plots show the last run that finished.</source>
        <translation>Leállítva; a grafikonok az utolsó befejezett futást mutatják.</translation>
    </message>
    <message>
        <source>Finished in %1 s.</source>
        <translation>Elkészült %1 s alatt.</translation>
    </message>
    <message>
        <source>Simulated mean sound speed %1 m/s, beside seb %2 m/s.</source>
        <translation>Szimulált átlagos hangsebesség %1 m/s, a seb %2 m/s mellett.</translation>
    </message>
    <message>
        <source>What the simulation leaves out</source>
        <translation>Amit a szimuláció kihagy</translation>
    </message>
</context>
<context>
    <name>zelvanor::TWorkshopWindow</name>
    <message>
        <source>it is larger than a design file can be (%1; at most 1 MiB)</source>
        <translation>nagyobb, mint amekkora egy tervfájl lehet (%1; legfeljebb 1 MiB)</translation>
    </message>
    <message>
        <source>it is not a JSON object (%1)</source>
        <translation>nem JSON objektum (%1)</translation>
    </message>
    <message>
        <source>it is not a Zelvanor design file</source>
        <translation>nem Zelvanor tervfájl</translation>
    </message>
    <message>
        <source>it is a design file of version %1, and this program reads version %2</source>
        <translation>%1. változatú tervfájl, ez a program a(z) %2. változatot olvassa</translation>
    </message>
    <message>
        <source>its value %1 is missing or of the wrong kind</source>
        <translation>a(z) %1 értéke hiányzik vagy rossz fajtájú</translation>
    </message>
    <message>
        <source>The report was not opened: %1</source>
        <translation>A jegyzőkönyv nem nyílt meg: %1</translation>
    </message>
    <message>
        <source>The report was not opened: %1: %2</source>
        <translation>A jegyzőkönyv nem nyílt meg: %1: %2</translation>
    </message>
    <message>
        <source>Open the report %1</source>
        <translation>A(z) %1 jegyzőkönyv megnyitása</translation>
    </message>
    <message>
        <source>The report was not saved: the design is stale (%1).</source>
        <translation>A jegyzőkönyv nem készült el: a terv elavult (%1).</translation>
    </message>
    <message>
        <source>there are no results yet</source>
        <translation>még nincs eredmény</translation>
    </message>
    <message>
        <source>The report was not saved to %1: %2</source>
        <translation>A jegyzőkönyv nem került ide: %1: %2</translation>
    </message>
    <message>
        <source>The design %1 was not opened: %2</source>
        <translation>A(z) %1 terv nem nyílt meg: %2</translation>
    </message>
    <message>
        <source>Open the design %1</source>
        <translation>A(z) %1 terv megnyitása</translation>
    </message>
    <message>
        <source>The design was not saved: a builder&apos;s option or a bend is refused; its message says why.</source>
        <translation>A terv nem került mentésre: egy készítési beállítás vagy hajlítás hibás; az üzenete megmondja, miért.</translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation>A terv nem került mentésre: %1</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Jegyzőkönyv megnyitása</translation>
    </message>
    <message>
        <source>Reports (*.txt);;All files (*)</source>
        <translation>Jegyzőkönyvek (*.txt);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Jegyzőkönyv mentése</translation>
    </message>
    <message>
        <source>Open design</source>
        <translation>Terv megnyitása</translation>
    </message>
    <message>
        <source>Designs (*.json);;All files (*)</source>
        <translation>Tervek (*.json);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Save design</source>
        <translation>Terv mentése</translation>
    </message>
    <message>
        <source>Load route file</source>
        <translation>Útvonalfájl betöltése</translation>
    </message>
    <message>
        <source>Routes (*.txt *.route);;All files (*)</source>
        <translation>Útvonalak (*.txt *.route);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>The route was not loaded: %1</source>
        <translation>Az útvonal nem töltődött be: %1</translation>
    </message>
    <message>
        <source>the Calculate met an arithmetic fault: %1</source>
        <translation>a számítás aritmetikai hibába ütközött: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The design is valid.</source>
        <translation>A terv érvényes.</translation>
    </message>
    <message>
        <source>The results are those of the last valid design.</source>
        <translation>Az eredmények az utolsó érvényes tervéi.</translation>
    </message>
    <message>
        <source>There are no results yet.</source>
        <translation>Még nincs eredmény.</translation>
    </message>
    <message>
        <source>Stale: %1</source>
        <translation>Elavult: %1</translation>
    </message>
    <message>
        <source>Untitled design</source>
        <translation>Névtelen terv</translation>
    </message>
    <message>
        <source>%1[*] — Zelvanor Workshop</source>
        <translation>%1[*] — Zelvanor műhely</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 szerkesztése</translation>
    </message>
    <message>
        <source>Edit bend %1</source>
        <translation>A(z) %1. hajlítás szerkesztése</translation>
    </message>
    <message>
        <source>Add a bend</source>
        <translation>Hajlítás hozzáadása</translation>
    </message>
    <message>
        <source>Remove bend %1</source>
        <translation>A(z) %1. hajlítás törlése</translation>
    </message>
    <message>
        <source>Move bend %1</source>
        <translation>A(z) %1. hajlítás mozgatása</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>a vágólap</translation>
    </message>
    <message>
        <source>The route in %1 was not taken: %2</source>
        <translation>A(z) %1 útvonala nem került átvételre: %2</translation>
    </message>
    <message>
        <source>Take the route from %1</source>
        <translation>Útvonal átvétele innen: %1</translation>
    </message>
    <message>
        <source>Zelvanor Workshop</source>
        <translation>Zelvanor műhely</translation>
    </message>
    <message>
        <source>The design has changes that are not saved.</source>
        <translation>A terv nem mentett változásokat tartalmaz.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Mented őket bezárás előtt?</translation>
    </message>
    <message>
        <source>Zelvanor Workshop manual</source>
        <translation>Zelvanor műhely kézikönyv</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézikönyv</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvanor Workshop&lt;/h2&gt;&lt;p&gt;Type the ten design inputs in the &lt;b&gt;Design&lt;/b&gt; dock. The chamber is computed as you type, with the calculator&apos;s own Calculate; a text that cannot be used gets a message under its field, and the window keeps showing the results of the last valid design, marked stale.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Results&lt;/b&gt; dock lists the 25 results as the calculator shows them. A yellow line warns of a negative belly length L3.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Builder&apos;s options&lt;/b&gt; say what the parts are cut from: sheet thickness, seam, rolling lines, the largest part, the stock sheet with the nesting&apos;s gap and time, units, paper and the design&apos;s name. The &lt;b&gt;Route&lt;/b&gt; dock holds the bends of a bent chamber: position along the centreline in mm, angle and roll in degrees. &lt;i&gt;Paste route&lt;/i&gt; and &lt;i&gt;Load route file&lt;/i&gt; take lines of POS:ANGLE[:ROLL], as zelvanor-cli --route reads them.&lt;/p&gt;&lt;p&gt;&lt;b&gt;File&lt;/b&gt; opens and saves a design (one JSON file with the inputs, the options and the route) and the calculator&apos;s 42-line report. Every edit can be undone.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvanor műhely&lt;/h2&gt;&lt;p&gt;A tíz tervezési adatot a &lt;b&gt;Terv&lt;/b&gt; panelen add meg. A rezonátor gépelés közben, a kalkulátor saját számításával készül el; a nem használható szöveg mezője alatt üzenet jelenik meg, az ablak pedig az utolsó érvényes terv eredményeit mutatja tovább, elavultnak jelölve.&lt;/p&gt;&lt;p&gt;Az &lt;b&gt;Eredmények&lt;/b&gt; panel a 25 eredményt úgy sorolja fel, ahogy a kalkulátor mutatja. Sárga sor jelzi, ha az L3 középrész-hossz negatív.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;Készítési beállítások&lt;/b&gt; mondják meg, miből vágják a darabokat: lemezvastagság, varrat, hengerlési vonalak, a legnagyobb darab, a táblalemez az elrendezés hézagával és idejével, mértékegység, papír és a terv neve. Az &lt;b&gt;Útvonal&lt;/b&gt; panel a hajlított rezonátor hajlításait tartja: hely a középvonal mentén mm-ben, szög és elfordítás fokban. Az &lt;i&gt;Útvonal beillesztése&lt;/i&gt; és az &lt;i&gt;Útvonalfájl betöltése&lt;/i&gt; HELY:SZÖG[:ELFORDÍTÁS] sorokat vesz át, ahogy a zelvanor-cli --route olvassa őket.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;Fájl&lt;/b&gt; menü tervet nyit és ment (egy JSON fájl az adatokkal, a beállításokkal és az útvonallal), valamint a kalkulátor 42 soros jegyzőkönyvét. Minden szerkesztés visszavonható.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelvanor Workshop</source>
        <translation>A Zelvanor műhelyről</translation>
    </message>
    <message>
        <source>Zelvanor Workshop %1

Sizes the exhaust expansion chamber of a two-stroke engine and prepares what a builder cuts steel from.

GPL-3.0-or-later</source>
        <translation>Zelvanor műhely %1

Kétütemű motor kipufogórezonátorát méretezi, és előkészíti, amiből a készítő a lemezt vágja.

GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Újra</translation>
    </message>
    <message>
        <source>Design state</source>
        <translation>A terv állapota</translation>
    </message>
    <message>
        <source>File message</source>
        <translation>Fájlüzenet</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Nézetek</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Terv</translation>
    </message>
    <message>
        <source>Builder&apos;s options</source>
        <translation>Készítési beállítások</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Útvonal</translation>
    </message>
    <message>
        <source>&amp;Open design…</source>
        <translation>Terv &amp;megnyitása…</translation>
    </message>
    <message>
        <source>&amp;Save design</source>
        <translation>Terv &amp;mentése</translation>
    </message>
    <message>
        <source>Save design &amp;as…</source>
        <translation>Terv mentése &amp;másként…</translation>
    </message>
    <message>
        <source>Open &amp;report…</source>
        <translation>&amp;Jegyzőkönyv megnyitása…</translation>
    </message>
    <message>
        <source>Sa&amp;ve report…</source>
        <translation>Jegyzőkönyv m&amp;entése…</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Kézikönyv</translation>
    </message>
    <message>
        <source>&amp;About Zelvanor Workshop</source>
        <translation>&amp;A Zelvanor műhelyről</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>The drawings were not made: %1</source>
        <translation>A rajzok nem készültek el: %1</translation>
    </message>
    <message>
        <source>They show the last design that could be drawn.</source>
        <translation>Az utolsó megrajzolható tervet mutatják.</translation>
    </message>
    <message>
        <source>Export the PDF</source>
        <translation>A PDF exportálása</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All files (*)</source>
        <translation>PDF (*.pdf);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export the SVG sheet</source>
        <translation>Az SVG lap exportálása</translation>
    </message>
    <message>
        <source>SVG (*.svg);;All files (*)</source>
        <translation>SVG (*.svg);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export the DXF</source>
        <translation>A DXF exportálása</translation>
    </message>
    <message>
        <source>DXF (*.dxf);;All files (*)</source>
        <translation>DXF (*.dxf);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export the cut list</source>
        <translation>A szabásjegyzék exportálása</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export the geometry</source>
        <translation>A geometria exportálása</translation>
    </message>
    <message>
        <source>JSON (*.json);;All files (*)</source>
        <translation>JSON (*.json);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export the mesh</source>
        <translation>A háló exportálása</translation>
    </message>
    <message>
        <source>STL (*.stl);;All files (*)</source>
        <translation>STL (*.stl);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>A(z) %1 nem készült el.</translation>
    </message>
    <message>
        <source>The design is stale: %1.</source>
        <translation>A terv elavult: %1.</translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation>Exportálva: %1.</translation>
    </message>
    <message>
        <source>Nothing was printed: the drawings are stale (%1).</source>
        <translation>Nem történt nyomtatás: a rajzok elavultak (%1).</translation>
    </message>
    <message>
        <source>there is no design to draw yet</source>
        <translation>még nincs megrajzolható terv</translation>
    </message>
    <message>
        <source>Print at true scale</source>
        <translation>Nyomtatás valódi méretben</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Nem történt nyomtatás: %1</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer could not be started.</source>
        <translation>Nem történt nyomtatás: a nyomtató nem indult el.</translation>
    </message>
    <message>
        <source>The pages were not printed whole: %1</source>
        <translation>Az oldalak nem nyomtatódtak ki teljesen: %1</translation>
    </message>
    <message>
        <source>The printer did not take every page.</source>
        <translation>A nyomtató nem vette át az összes oldalt.</translation>
    </message>
    <message>
        <source>&amp;PDF (pages to print)…</source>
        <translation>&amp;PDF (nyomtatandó oldalak)…</translation>
    </message>
    <message>
        <source>&amp;SVG (parts for cutting)…</source>
        <translation>&amp;SVG (darabok vágáshoz)…</translation>
    </message>
    <message>
        <source>&amp;DXF (parts for cutting)…</source>
        <translation>&amp;DXF (darabok vágáshoz)…</translation>
    </message>
    <message>
        <source>S&amp;TL mesh…</source>
        <translation>S&amp;TL háló…</translation>
    </message>
    <message>
        <source>&amp;Cut list (CSV)…</source>
        <translation>S&amp;zabásjegyzék (CSV)…</translation>
    </message>
    <message>
        <source>&amp;Geometry (JSON)…</source>
        <translation>&amp;Geometria (JSON)…</translation>
    </message>
    <message>
        <source>&amp;Chamber</source>
        <translation>&amp;Rezonátor</translation>
    </message>
    <message>
        <source>P&amp;arts</source>
        <translation>&amp;Darabok</translation>
    </message>
    <message>
        <source>Pa&amp;ges</source>
        <translation>&amp;Oldalak</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Nyomtatás…</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportálás</translation>
    </message>
    <message>
        <source>Pages sent to the printer: %1.</source>
        <translation>A nyomtatóra került oldalak: %1.</translation>
    </message>
    <message>
        <source>3-D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Explo&amp;re</source>
        <translation>Felf&amp;edezés</translation>
    </message>
    <message>
        <source>&amp;Waves</source>
        <translation>&amp;Hullámok</translation>
    </message>
    <message>
        <source>There is no valid design to show yet.</source>
        <translation>Még nincs érvényes terv, amit mutathatna.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Terv</translation>
    </message>
    <message>
        <source>Builder&apos;s &amp;options</source>
        <translation>Készítési &amp;beállítások</translation>
    </message>
    <message>
        <source>&amp;Route</source>
        <translation>Út&amp;vonal</translation>
    </message>
    <message>
        <source>R&amp;esults</source>
        <translation>&amp;Eredmények</translation>
    </message>
    <message>
        <source>Nesting</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Stop &amp;nesting</source>
        <translation>Elrendezés &amp;leállítása</translation>
    </message>
    <message>
        <source>Stop the nesting</source>
        <translation>Az elrendezés leállítása</translation>
    </message>
    <message>
        <source>Ends the nesting now with the best layout it has found</source>
        <translation>Most befejezi az elrendezést az eddig talált legjobbal</translation>
    </message>
    <message>
        <source>Nesting the parts: %1 s</source>
        <translation>A darabok elrendezése: %1 s</translation>
    </message>
    <message>
        <source>Nesting the parts: pass %1 of %2, %3 of %4 placed</source>
        <translation>A darabok elrendezése: %1./%2. menet, %3/%4 darab elhelyezve</translation>
    </message>
    <message>
        <source>, best so far 1 stock sheet</source>
        <translation>, eddig a legjobb: 1 táblalemez</translation>
    </message>
    <message>
        <source>, best so far %1 stock sheets</source>
        <translation>, eddig a legjobb: %1 táblalemez</translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source> (ending with the best layout)</source>
        <translation> (a legjobb elrendezéssel zárul)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Nothing was exported: the wait for the nesting was cancelled.</source>
        <translation>Nem történt exportálás: az elrendezés kivárása megszakadt.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Nothing was printed: the wait for the nesting was cancelled.</source>
        <translation>Nem történt nyomtatás: az elrendezés kivárása megszakadt.</translation>
    </message>
</context>
<context>
    <name>zelvanor::TZoomView</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+, or the wheel)</source>
        <translation>Nagyítás (+ vagy a görgő)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (−, or the wheel)</source>
        <translation>Kicsinyítés (− vagy a görgő)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Egész</translation>
    </message>
    <message>
        <source>Fit the drawing to the view (0)</source>
        <translation>Az egész rajz a nézetben (0)</translation>
    </message>
    <message>
        <source>%1 px/mm</source>
        <translation>%1 képpont/mm</translation>
    </message>
    <message>
        <source>This drawing cannot be made: %1</source>
        <translation>Ez a rajz nem készíthető el: %1</translation>
    </message>
    <message>
        <source>Stale: the drawing is of the last design that could be drawn.</source>
        <translation>Elavult: a rajz az utolsó megrajzolható tervé.</translation>
    </message>
</context>
</TS>
